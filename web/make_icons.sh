#!/usr/bin/env bash
# Draws the app's icons: the quiz box (a gold-rimmed hexagon) with a question mark, on the
# stage's blue. Everything inside the middle 80 %, so that a round or squircle mask keeps it.
# Usage: make_icons.sh OUT_DIR [SIZE...]   (default 192 512; writes OUT_DIR/icon-SIZE.png)
set -euo pipefail
out=$1
shift
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(192 512)
mkdir -p "$out"
for size in "${sizes[@]}"; do
  p() { echo $(( $1 * size / 512 )); }  # on the 512 design, so every size draws the same
  convert -size "${size}x${size}" gradient:'#0d1a5c-#03061a' \
    -fill '#0d1763' -stroke '#ffc72e' -strokewidth "$(p 14)" \
    -draw "polygon $(p 150),$(p 156) $(p 362),$(p 156) $(p 440),$(p 256) $(p 362),$(p 356) $(p 150),$(p 356) $(p 72),$(p 256)" \
    -stroke none -fill '#ffffff' -font DejaVu-Sans-Bold -pointsize "$(p 190)" \
    -gravity center -annotate "+0+$(p 4)" '?' \
    -strip "PNG32:$out/icon-$size.png"
done
