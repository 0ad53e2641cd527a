#!/usr/bin/env bash
# Starts the built program in a scratch program folder under a real X server,
# loads the setup file, changes two values with the keyboard, saves, and
# compares the written file byte for byte with the expected one, stamp line
# aside: the setup file with the two values typed.
#   load_edit_save.sh PROGRAM SETUP_FILE
set -euo pipefail

if [[ "${1:-}" != --inside-x ]]; then
  program=$1 setup_file=$2
  source "$(dirname "$0")/window_driver.sh"
  require_tools xvfb-run xdotool xmodmap
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  cp "$program" "$scratch/PELRAX_JSON"
  cp "$setup_file" "$scratch/PELRAX_INTG.json"
  expected="$scratch/expected.json"
  sed -e 's/^\("firmanavn" *: \)"[^"]*"/\1"Ærø ØÅ Købmand"/' \
    -e 's/^\("cvr_nummer" *: \)"[^"]*"/\1"87654321"/' "$setup_file" >"$expected"
  xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inside-x "$scratch" "$expected"
  exit
fi

folder=$2 expected=$3
unset QT_QPA_PLATFORM
source "$(dirname "$0")/window_driver.sh"
load_program_facts

start_program "$folder"

click_button "$window" load
answer_with_return "$confirm_caption"

# Keyboard only from here: the grid stands on the first value and has the
# keyboard back as the question closes; firmanavn is the fourth row. Two
# values in a row, Enter after each. The Danish letters get keys of their own
# first: for a letter missing from the map xdotool borrows a spare key for a
# moment, and a program that reads the key after the map was put back loses
# the letter. (Xvfb keeps its US map for xdotool's keyboard whatever
# setxkbmap says.) The capitals go as Shift with their key, as on a keyboard.
xmodmap -e 'keycode 200 = ae AE' -e 'keycode 201 = oslash Oslash' -e 'keycode 202 = aring Aring'
go_to_key firmanavn
xdotool key shift+ae
xdotool type --delay 30 'rø '
xdotool key shift+oslash shift+aring
xdotool type --delay 30 ' Købmand'
xdotool key Return
xdotool type --delay 30 '87654321'
xdotool key Return
sleep 0.3

click_button "$window" save
answer_with_return "$confirm_caption"
answer_with_return "$application_title"

compare_setup_file "$folder/PELRAX_INTG.json" "$expected" "save"

click_button "$window" exit
wait_for_exit
echo "load, edit and save through the window wrote the expected file"
