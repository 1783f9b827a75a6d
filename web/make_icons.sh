#!/usr/bin/env bash
# Draws the app's icons: the quiz box (a gold-rimmed hexagon) with a question mark, on the
# stage's blue. Everything inside the middle 80 %, so that a round or squircle mask keeps it.
# Usage: make_icons.sh OUT_DIR
set -euo pipefail
out=$1
mkdir -p "$out"
for size in 192 512; do
  s=$((size * 100 / 512))  # hundredths of the 512 design, so both sizes draw the same
  p() { echo $(( $1 * s / 100 )); }
  convert -size "${size}x${size}" gradient:'#0d1a5c-#03061a' \
    -fill '#0d1763' -stroke '#ffc72e' -strokewidth "$(p 14)" \
    -draw "polygon $(p 150),$(p 156) $(p 362),$(p 156) $(p 440),$(p 256) $(p 362),$(p 356) $(p 150),$(p 356) $(p 72),$(p 256)" \
    -stroke none -fill '#ffffff' -font DejaVu-Sans-Bold -pointsize "$(p 190)" \
    -gravity center -annotate "+0+$(p 4)" '?' \
    -strip "PNG32:$out/icon-$size.png"
done
