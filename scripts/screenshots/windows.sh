#!/usr/bin/env bash
# Takes docs/screenshot-windows.png (or -125, -150).
#
# The Windows program under Wine in Xvfb after a load of the sample setup
# file, with one value left empty so that the grid marks it in red. At another
# screen scale (LOG_PIXELS 120 or 144, that is 125 % or 150 %) it makes
# docs/screenshot-windows-125.png or -150.png.
#   scripts/screenshots/windows.sh [EXE [LOG_PIXELS]]   (dist/PELRAX_JSON.exe, 96)
set -euo pipefail
source "$(dirname "$0")/../lib/wine-window-driver.sh"
cd "$(dirname "$0")/../.."

if ! inside_x "$@"; then
  exe=${1:-dist/PELRAX_JSON.exe}
  export WINE_LOG_PIXELS=${2:-96}
  name=screenshot$(windows_picture_suffix)
  open_picture_run "$exe" "" xvfb-run xdotool wine import
  sed 's/^\("cvr_nummer" *: \)"[^"]*"/\1""/' scripts/data/sample/PELRAX_INTG.json \
    >"$scratch/PELRAX_INTG.json"
  run_inside_x 1920x1200 "$scratch" "$PWD/docs/$name.png" \
    "$PWD/build-windows/wineprefix-screenshot-$WINE_LOG_PIXELS"
  echo "wrote docs/$name.png"
  exit
fi

folder=$2 picture=$3 prefix=$4
prepare_wine "$prefix"
load_program_facts

start_wine_program "$folder"
click_client_button "$window" load
answer_with_return "$confirm_caption"
# The mouse away from the buttons, so none is drawn raised.
client_offset "$window"
xdotool mousemove --window "$window" $((client_left + 900 * $(scale_percent) / 100)) \
  $((client_top + 20))
sleep 0.5
import -window "$window" "$picture"
click_client_button "$window" exit
wait_for_exit
wineserver -w
