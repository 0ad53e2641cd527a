#!/usr/bin/env bash
# Starts the built program under a real X server with its accessibility on,
# loads the sample setup file, changes firmanavn and saves; then opens the
# history with its button and reads it through the accessibility tree, as a
# screen reader does: the newest entry holds the save's change. Escape
# closes it with the file as it was. Opened again, Return ("Hent ind", the
# default) puts the earlier setup into the grid, and Gem writes the sample
# file back byte for byte, its stamp line aside. Keyboard and mouse only.
#   history_dialog.sh PROGRAM SETUP_FILE
set -euo pipefail
here=$(dirname "$0")
source "$here/../../scripts/lib/window-driver.sh"

if ! inside_x "$@"; then
  program=$1 setup_file=$2
  require_tools xvfb-run xdotool dbus-run-session /usr/bin/python3
  make_scratch_folder
  make_program_folder "$scratch" "$program" "$setup_file"
  x_session_dbus=true run_inside_x 1280x1024 "$scratch" "$(realpath "$setup_file")" \
    2> >(grep -v -e '^dbus-daemon' -e 'SpiRegistry' >&2)
  exit
fi

folder=$2 setup_file=$3
unset QT_QPA_PLATFORM
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
load_program_facts
company=$(sed -n 's/^"firmanavn" *: "\(.*\)",\r$/\1/p' "$setup_file")
change=${value_changed_text//%1/firmanavn}
change=${change//%2/$company}
change=${change//%3/Ny Butik ApS}

start_program "$folder"
click_button "$window" load
answer_with_return "$confirm_caption"
type_value firmanavn 'Ny Butik ApS'
click_button "$window" save
answer_save
saved="$folder/saved.json"
cp "$folder/PELRAX_INTG.json" "$saved"

click_button "$window" history
wait_for_window "$history_caption" >/dev/null
/usr/bin/python3 "$here/read_accessible.py" "$application_title" --history 1 "$change"
xdotool key Escape
wait_until_gone "$history_caption"
if ! cmp "$folder/PELRAX_INTG.json" "$saved"; then
  echo "Escape in the history changed the setup file" >&2
  exit 1
fi

click_button "$window" history
wait_for_window "$history_caption" >/dev/null
sleep 0.3
xdotool key Return
wait_until_gone "$history_caption"
if ! cmp "$folder/PELRAX_INTG.json" "$saved"; then
  echo "Hent ind wrote the setup file before Gem" >&2
  exit 1
fi
click_button "$window" save
answer_save
compare_setup_file "$folder/PELRAX_INTG.json" "$setup_file" "Hent ind, then Gem"

click_button "$window" exit
wait_for_exit
echo "a screen reader reads the history; Hent ind and Gem write the earlier setup back"
