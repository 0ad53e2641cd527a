#!/usr/bin/env bash
# Takes docs/empty-grid[-150].png and docs/row-not-saved[-150].png.
#
# The window under Xvfb at 100 % or 150 % (Qt's scale factor): at a first
# start, the empty grid with its line; then after a load of the sample setup
# file and an edit of firmanavn, the row marked as not saved in the indicator
# column, with the mark's tooltip.
#   scripts/screenshots/linux-file-marks.sh [PERCENT [PROGRAM]]
#     (default: 100 and build/ui/PELRAX_JSON)
set -euo pipefail
source "$(dirname "$0")/../lib/window-driver.sh"
cd "$(dirname "$0")/../.."

if ! inside_x "$@"; then
  percent=${1:-100} program=${2:-build/ui/PELRAX_JSON}
  open_picture_run "$program" scripts/data/sample/PELRAX_INTG.json xvfb-run xdotool import
  suffix=
  if ((percent != 100)); then suffix=-$percent; fi
  run_inside_x 1920x1200 "$scratch" "$percent" "$PWD/docs/empty-grid$suffix.png" \
    "$PWD/docs/row-not-saved$suffix.png"
  echo "wrote docs/empty-grid$suffix.png and docs/row-not-saved$suffix.png"
  exit
fi

folder=$2 percent=$3 empty_picture=$4 marked_picture=$5
unset QT_QPA_PLATFORM
load_program_facts
export QT_SCALE_FACTOR
QT_SCALE_FACTOR=$(awk "BEGIN { print $percent / 100 }")
# A place in the client area at 100 %, scaled as the window is.
scaled() { echo $(($1 * percent / 100)); }

start_program "$folder"
xdotool mousemove --window "$window" "$(scaled 900)" "$(scaled 20)"
sleep 0.5
import -window "$window" "$empty_picture"

read -r x y <<<"$load_button"
xdotool mousemove --window "$window" "$(scaled "$x")" "$(scaled "$y")" click 1
answer_with_return "$confirm_caption"
go_to_key firmanavn
xdotool type --delay 30 'Ny Butik ApS'
xdotool key Return
sleep 0.3
# The pointer on the marked row's indicator shows why it is marked.
mark_y=$((grid_first_row_top + row_firmanavn * grid_row_height + grid_row_height / 2))
xdotool mousemove --window "$window" "$(scaled "$grid_indicator_x")" "$(scaled "$mark_y")"
sleep 1.5
import -window root "$marked_picture.full.png"
# The window and the tooltip below it.
read -r left top width height < <(xdotool getwindowgeometry --shell "$window" |
  awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END {print x, y, w, h}')
convert "$marked_picture.full.png" -crop "${width}x$((height / 2))+$left+$top" +repage \
  "$marked_picture"
rm -f "$marked_picture.full.png"

read -r x y <<<"$exit_button"
xdotool mousemove --window "$window" "$(scaled "$x")" "$(scaled "$y")" click 1
wait "$program_pid"
