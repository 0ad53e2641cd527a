#!/usr/bin/env bash
# Draws the program's icon files.
#
# With ImageMagick: a sheet of setup rows, one of them red, on a blue tile,
# the way the editor marks a value to fix. Each size is drawn on its own pixel
# grid, so that the small ones stay sharp. Writes
# ui/icon/PELRAX_JSON-<size>.png for the window and ui/windows/PELRAX_JSON.ico
# for Explorer; both are committed.
#   scripts/build/draw-icon.sh
set -euo pipefail
cd "$(dirname "$0")/../.."

sizes=(16 24 32 48 256)
tile='#1f5f9e' sheet='#ffffff' row='#8fa6bd' red='#d0342c'

# The picture is laid out on a 256-pixel grid; at(N) is N on this size's grid.
at() { awk -v n="$1" -v size="$size" 'BEGIN { printf "%d", n * size / 256 + 0.5 }'; }

draw() {
  local size=$1 out=$2
  local radius rows=(72 112 152 192)
  radius=$(at 40)
  # Three rows where four would run together.
  if ((size < 32)); then rows=(76 128 180); fi
  local commands=(
    -fill "$tile" -draw "roundrectangle 0,0 $((size - 1)),$((size - 1)) $radius,$radius"
    -fill "$sheet" -draw "rectangle $(at 48),$(at 32) $(($(at 208) - 1)),$(($(at 224) - 1))"
  )
  local top index=0 colour height
  height=$(at 20)
  ((height >= 1)) || height=1
  for top in "${rows[@]}"; do
    colour=$row
    ((index == ${#rows[@]} - 2)) && colour=$red
    commands+=(-fill "$colour"
      -draw "rectangle $(at 72),$(at "$top") $(($(at 184) - 1)),$(($(at "$top") + height - 1))")
    index=$((index + 1))
  done
  convert -size "${size}x${size}" xc:none "${commands[@]}" \
    -strip -define png:exclude-chunks=date,time "PNG32:$out"
}

pictures=()
for size in "${sizes[@]}"; do
  draw "$size" "ui/icon/PELRAX_JSON-$size.png"
  pictures+=("ui/icon/PELRAX_JSON-$size.png")
done
convert "${pictures[@]}" ui/windows/PELRAX_JSON.ico
identify ui/windows/PELRAX_JSON.ico
