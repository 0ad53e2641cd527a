#!/usr/bin/env bash
# Takes docs/history-dialog[-150].png.
#
# The window under Xvfb at 100 % or 150 % (Qt's scale factor): after a load
# of the sample setup file and two saves, one of firmanavn and one of
# cvr_nummer and the password, the history dialog with its two entries.
#   scripts/screenshots/linux-history.sh [PERCENT [PROGRAM]]
#     (default: 100 and build/ui/PELRAX_JSON)
set -euo pipefail
source "$(dirname "$0")/../lib/window-driver.sh"
cd "$(dirname "$0")/../.."

if ! inside_x "$@"; then
  percent=${1:-100} program=${2:-build/ui/PELRAX_JSON}
  open_picture_run "$program" scripts/data/sample/PELRAX_INTG.json xvfb-run xdotool import
  suffix=
  if ((percent != 100)); then suffix=-$percent; fi
  run_inside_x 1920x1200 "$scratch" "$percent" "$PWD/docs/history-dialog$suffix.png"
  echo "wrote docs/history-dialog$suffix.png"
  exit
fi

folder=$2 percent=$3 picture=$4
unset QT_QPA_PLATFORM
load_program_facts
export QT_SCALE_FACTOR
QT_SCALE_FACTOR=$(awk "BEGIN { print $percent / 100 }")
# A button's place in the client area at 100 %, scaled as the window is.
click_scaled() {
  local x y
  read -r x y <<<"$(button_centre "$1")"
  xdotool mousemove --window "$window" $((x * percent / 100)) $((y * percent / 100)) click 1
}

start_program "$folder"
click_scaled load
answer_with_return "$confirm_caption"
type_value firmanavn 'Ny Butik ApS'
click_scaled save
answer_save
type_value cvr_nummer '87654321'
type_value password 'nyt-løsen'
click_scaled save
answer_save

click_scaled history
dialog=$(wait_for_window "$history_caption")
sleep 0.5
import -window "$dialog" "$picture"
xdotool key Escape
wait_until_gone "$history_caption"
click_scaled exit
wait "$program_pid"
