#!/usr/bin/env bash
# Takes docs/screenshot.png.
#
# The window under Xvfb after a load of the sample setup file, with one value
# left empty so that the grid marks it in red.
#   scripts/screenshots/linux.sh [PROGRAM]     (default: build/ui/PELRAX_JSON)
set -euo pipefail
source "$(dirname "$0")/../lib/window-driver.sh"
cd "$(dirname "$0")/../.."

if ! inside_x "$@"; then
  program=${1:-build/ui/PELRAX_JSON}
  open_picture_run "$program" "" xvfb-run xdotool import
  sed 's/^\("cvr_nummer" *: \)"[^"]*"/\1""/' scripts/data/sample/PELRAX_INTG.json \
    >"$scratch/PELRAX_INTG.json"
  run_inside_x 1280x1024 "$scratch" "$PWD/docs/screenshot.png"
  echo "wrote docs/screenshot.png"
  exit
fi

folder=$2 picture=$3
unset QT_QPA_PLATFORM
load_program_facts

start_program "$folder"
click_button "$window" load
answer_with_return "$confirm_caption"
# The mouse away from the buttons, so none is drawn raised.
xdotool mousemove --window "$window" 900 20
sleep 0.5
import -window "$window" "$picture"
click_button "$window" exit
wait "$program_pid"
