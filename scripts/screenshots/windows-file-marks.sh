#!/usr/bin/env bash
# Takes docs/empty-grid-windows[-125|-150].png and
# docs/row-not-saved-windows[-125|-150].png.
#
# The Windows program under Wine in Xvfb at a screen scale (LOG_PIXELS 96,
# 120 or 144): at a first start, the empty grid with its line; then after a
# load of the sample setup file and an edit of firmanavn, the row marked as
# not saved in the indicator column, with the mark's tooltip.
#   scripts/screenshots/windows-file-marks.sh [EXE [LOG_PIXELS]]   (dist/PELRAX_JSON.exe, 96)
set -euo pipefail
source "$(dirname "$0")/../lib/wine-window-driver.sh"
cd "$(dirname "$0")/../.."

if ! inside_x "$@"; then
  exe=${1:-dist/PELRAX_JSON.exe}
  export WINE_LOG_PIXELS=${2:-96}
  suffix=$(windows_picture_suffix)
  open_picture_run "$exe" scripts/data/sample/PELRAX_INTG.json xvfb-run xdotool wine import convert
  run_inside_x 1920x1200 "$scratch" "$PWD/docs/empty-grid$suffix.png" \
    "$PWD/docs/row-not-saved$suffix.png" "$PWD/build-windows/wineprefix-file-marks-$WINE_LOG_PIXELS"
  echo "wrote docs/empty-grid$suffix.png and docs/row-not-saved$suffix.png"
  exit
fi

folder=$2 empty_picture=$3 marked_picture=$4 prefix=$5
prepare_wine "$prefix"
load_program_facts
scale=$(scale_percent)

start_wine_program "$folder"
client_offset "$window"
# The mouse away from the buttons, so none is drawn raised.
xdotool mousemove --window "$window" $((client_left + 900 * scale / 100)) $((client_top + 20))
sleep 0.5
import -window "$window" "$empty_picture"

click_client_button "$window" load
answer_with_return "$confirm_caption"
go_to_key firmanavn
xdotool type --delay 30 'Ny Butik ApS'
xdotool key Return
sleep 0.3
# The pointer on the marked row's indicator shows why it is marked.
mark_y=$((grid_first_row_top + row_firmanavn * grid_row_height + grid_row_height / 2))
xdotool mousemove --window "$window" $((client_left + grid_indicator_x * scale / 100)) \
  $((client_top + mark_y * scale / 100))
sleep 1.5
eval "$(xdotool getwindowgeometry --shell "$window")"
import -window root -crop "${WIDTH}x$((HEIGHT / 2))+$X+$Y" +repage "$marked_picture"

click_client_button "$window" exit
wait_for_exit
wineserver -w
