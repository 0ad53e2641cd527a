#!/usr/bin/env bash
# Starts the built program under a real X server with its accessibility on,
# loads a setup file whose cvr_nummer is empty, and reads through the
# accessibility tree, as a screen reader does, why that value is red, and
# that a valid value carries no reason. Before the load the empty grid says
# how to fill it. Then an edit of firmanavn, Afslut and a new start: the row
# is marked as not saved, and its description gives the file's value.
#   accessible_reason.sh PROGRAM SETUP_FILE
set -euo pipefail
here=$(dirname "$0")
source "$here/../../scripts/lib/window-driver.sh"

if ! inside_x "$@"; then
  program=$1 setup_file=$2
  require_tools xvfb-run xdotool dbus-run-session /usr/bin/python3
  make_scratch_folder
  make_program_folder "$scratch" "$program"
  sed 's/^\("cvr_nummer" *: \)"[^"]*"/\1""/' "$setup_file" >"$scratch/PELRAX_INTG.json"
  x_session_dbus=true run_inside_x 1280x1024 "$scratch" \
    2> >(grep -v -e '^dbus-daemon' -e 'SpiRegistry' >&2)
  exit
fi

folder=$2
unset QT_QPA_PLATFORM
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
load_program_facts

start_program "$folder"
/usr/bin/python3 "$here/read_accessible.py" "$application_title" --grid "$empty_grid_file_there_text"
click_button "$window" load
answer_with_return "$confirm_caption"
sleep 0.5
/usr/bin/python3 "$here/read_accessible.py" "$application_title" --grid ''
/usr/bin/python3 "$here/read_accessible.py" "$application_title" cvr_nummer "$must_be_filled_reason"
/usr/bin/python3 "$here/read_accessible.py" "$application_title" firmanavn ''

go_to_key firmanavn
xdotool type --delay 30 'Ny Butik'
xdotool key Return
sleep 0.3
click_button "$window" exit
wait_for_exit

company=$(sed -n 's/^"firmanavn" *: "\(.*\)",\r$/\1/p' "$folder/PELRAX_INTG.json")
start_program "$folder"
/usr/bin/python3 "$here/read_accessible.py" "$application_title" firmanavn \
  "${not_saved_file_has_text//%1/$company}"
click_button "$window" exit
wait_for_exit
echo "a screen reader reads why a value is red, the empty grid's line and a row not saved"
