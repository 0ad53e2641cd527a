#!/usr/bin/env bash
# Starts the built program in a scratch program folder under a real X server,
# loads the setup file, changes two values with the keyboard, saves, and
# compares the written file byte for byte with the expected one, stamp line
# aside: the setup file with the two values typed.
#   load_edit_save.sh PROGRAM SETUP_FILE
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/window-driver.sh"

if ! inside_x "$@"; then
  program=$1 setup_file=$2
  require_tools xvfb-run xdotool xmodmap
  make_scratch_folder
  make_program_folder "$scratch" "$program" "$setup_file"
  expected="$scratch/expected.json"
  sed -e 's/^\("firmanavn" *: \)"[^"]*"/\1"Ærø ØÅ Købmand"/' \
    -e 's/^\("cvr_nummer" *: \)"[^"]*"/\1"87654321"/' "$setup_file" >"$expected"
  run_inside_x 1280x1024 "$scratch" "$expected"
  exit
fi

folder=$2 expected=$3
unset QT_QPA_PLATFORM
load_program_facts

start_program "$folder"

click_button "$window" load
answer_with_return "$confirm_caption"

# Keyboard only from here: the grid stands on the first value and has the
# keyboard back as the question closes. Two values in a row, firmanavn and
# cvr_nummer below it, Enter after each. The Danish letters get keys of their own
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
