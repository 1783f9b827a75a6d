#!/usr/bin/env bash
# Draws the app's icons: the quiz box (a gold-rimmed hexagon) with a question mark, on the
# stage's blue. Everything inside the middle 80 %, so that a round or squircle mask keeps it.
#   make_icons.sh OUT_DIR [SIZE...]            icon-SIZE.png (default 192 and 512)
#   make_icons.sh --layers OUT_DIR SIZE...     icon-back-SIZE.png, the blue, and icon-fore-SIZE.png,
#                                              the box alone on nothing, within the middle 61 %:
#                                              an Android launcher's two layers, which it masks
#                                              and moves on its own
set -euo pipefail
layers=0
if [ "${1:-}" = --layers ]; then
  layers=1
  shift
fi
out=$1
shift
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(192 512)
mkdir -p "$out"
for size in "${sizes[@]}"; do
  scale=100  # in hundredths: the box at full size, or shrunk into a layer's safe middle
  [ $layers -eq 1 ] && scale=80
  # A point of the 512 design, scaled round the middle, so every size draws the same.
  p() { echo $(( (25600 + ($1 - 256) * scale) * size / 51200 )); }
  d() { echo $(( $1 * scale * size / 51200 )); }  # a length of the design
  back=(-size "${size}x${size}" gradient:'#0d1a5c-#03061a')
  box=(-fill '#0d1763' -stroke '#ffc72e' -strokewidth "$(d 14)"
    -draw "polygon $(p 150),$(p 156) $(p 362),$(p 156) $(p 440),$(p 256) $(p 362),$(p 356) $(p 150),$(p 356) $(p 72),$(p 256)"
    -stroke none -fill '#ffffff' -font DejaVu-Sans-Bold -pointsize "$(d 190)"
    -gravity center -annotate "+0+$(d 4)" '?')
  if [ $layers -eq 1 ]; then
    convert "${back[@]}" -strip "PNG24:$out/icon-back-$size.png"
    convert -size "${size}x${size}" xc:none "${box[@]}" -strip "PNG32:$out/icon-fore-$size.png"
  else
    convert "${back[@]}" "${box[@]}" -strip "PNG32:$out/icon-$size.png"
  fi
done
