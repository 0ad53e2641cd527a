#!/usr/bin/env bash
# Starts the built program under a real X server with its accessibility on,
# loads a setup file whose cvr_nummer is empty, and reads through the
# accessibility tree, as a screen reader does, why that value is red, and
# that a valid value carries no reason.
#   accessible_reason.sh PROGRAM SETUP_FILE
set -euo pipefail

if [[ "${1:-}" != --inside-x ]]; then
  program=$1 setup_file=$2
  source "$(dirname "$0")/window_driver.sh"
  require_tools xvfb-run xdotool dbus-run-session /usr/bin/python3
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  cp "$program" "$scratch/PELRAX_JSON"
  sed 's/^\("cvr_nummer" *: \)"[^"]*"/\1""/' "$setup_file" >"$scratch/PELRAX_INTG.json"
  xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" --inside-x "$scratch" \
    2> >(grep -v -e '^dbus-daemon' -e 'SpiRegistry' >&2)
  exit
fi

folder=$2
here=$(dirname "$0")
unset QT_QPA_PLATFORM
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
source "$here/window_driver.sh"
load_program_facts

start_program "$folder"
click_button "$window" load
answer_with_return "$confirm_caption"
sleep 0.5
/usr/bin/python3 "$here/read_accessible.py" "$application_title" cvr_nummer 'Skal udfyldes.'
/usr/bin/python3 "$here/read_accessible.py" "$application_title" firmanavn ''
click_button "$window" exit
wait_for_exit
echo "a screen reader reads why a value is red"
