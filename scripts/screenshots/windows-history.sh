#!/usr/bin/env bash
# Takes docs/history-dialog-windows[-125|-150].png.
#
# The Windows program under Wine in Xvfb at a screen scale (LOG_PIXELS 96,
# 120 or 144): after a load of the sample setup file and two saves, one of
# firmanavn and one of cvr_nummer and the password, the history dialog with
# its two entries.
#   scripts/screenshots/windows-history.sh [EXE [LOG_PIXELS]]   (dist/PELRAX_JSON.exe, 96)
set -euo pipefail
source "$(dirname "$0")/../lib/wine-window-driver.sh"
cd "$(dirname "$0")/../.."

if ! inside_x "$@"; then
  exe=${1:-dist/PELRAX_JSON.exe}
  export WINE_LOG_PIXELS=${2:-96}
  suffix=$(windows_picture_suffix)
  open_picture_run "$exe" scripts/data/sample/PELRAX_INTG.json xvfb-run xdotool wine import
  run_inside_x 1920x1200 "$scratch" "$PWD/docs/history-dialog$suffix.png" \
    "$PWD/build-windows/wineprefix-history-$WINE_LOG_PIXELS"
  echo "wrote docs/history-dialog$suffix.png"
  exit
fi

folder=$2 picture=$3 prefix=$4
prepare_wine "$prefix"
load_program_facts

start_wine_program "$folder"
click_client_button "$window" load
answer_box_with_return "$confirm_caption"
type_value firmanavn 'Ny Butik ApS'
click_client_button "$window" save
answer_box_with_return "$confirm_caption"
answer_box_with_return "$application_title"
type_value cvr_nummer '87654321'
type_value password 'nyt-løsen'
click_client_button "$window" save
answer_box_with_return "$confirm_caption"
answer_box_with_return "$application_title"

click_client_button "$window" history
dialog=$(wait_for_window "$history_caption")
sleep 0.5
import -window "$dialog" "$picture"
xdotool key Escape
wait_until_gone "$history_caption"
click_client_button "$window" exit
wait_for_exit
wineserver -w
