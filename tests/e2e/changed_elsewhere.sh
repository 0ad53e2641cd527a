#!/usr/bin/env bash
# Starts the built program in a scratch program folder under a real X server,
# loads the setup file, changes it behind the window as another program
# would, edits a value and saves: after Yes to the save question a second
# question comes, whose default (Return) is No, and the other program's file
# stays byte for byte, with no saved message.
#   changed_elsewhere.sh PROGRAM SETUP_FILE
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/window-driver.sh"

if ! inside_x "$@"; then
  program=$1 setup_file=$2
  require_tools xvfb-run xdotool
  make_scratch_folder
  make_program_folder "$scratch" "$program" "$setup_file"
  run_inside_x 1280x1024 "$scratch"
  exit
fi

folder=$2
unset QT_QPA_PLATFORM
load_program_facts

start_program "$folder"
click_button "$window" load
answer_with_return "$confirm_caption"

# Another program writes a new company name into the file.
elsewhere="$folder/elsewhere.json"
sed 's/^\("firmanavn" *: \)"[^"]*"/\1"Anden Butik ApS"/' "$folder/PELRAX_INTG.json" >"$elsewhere"
cp "$elsewhere" "$folder/PELRAX_INTG.json"

go_to_key cvr_nummer
xdotool type --delay 30 '87654321'
xdotool key Return
sleep 0.3

click_button "$window" save
first=$(wait_for_window "$confirm_caption")
sleep 0.3
xdotool key Return
# The second question, under the same caption, takes the first one's place.
second=
for _ in $(seq 100); do
  second=$(xdotool search --onlyvisible --name "^${confirm_caption}\$" 2>/dev/null | grep -vx "$first" |
    head -n 1) || true
  [[ -n $second ]] && break
  sleep 0.1
done
if [[ -z $second ]]; then
  echo "no second question after Yes to the save question" >&2
  exit 1
fi
# Return answers its default, No.
answer_with_return "$confirm_caption"
sleep 0.5
if xdotool search --onlyvisible --name "^${application_title}\$" >/dev/null 2>&1; then
  echo "a message showed after No to the second question" >&2
  exit 1
fi
if ! cmp "$folder/PELRAX_INTG.json" "$elsewhere"; then
  echo "No to the second question changed the other program's file" >&2
  exit 1
fi

click_button "$window" exit
wait_for_exit
echo "a save asks before it writes over a change made elsewhere; No keeps the file"
