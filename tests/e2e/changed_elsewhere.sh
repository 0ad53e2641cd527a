#!/usr/bin/env bash
# Starts the built program in a scratch program folder under a real X server,
# loads the setup file, changes it behind the window as another program
# would, edits a value and saves: after Yes to the save question a second
# question comes, whose default (Return) is No, and the other program's file
# stays byte for byte, with no saved message. The Windows program (an .exe)
# runs under Wine in WINE_PREFIX.
#   changed_elsewhere.sh PROGRAM SETUP_FILE [WINE_PREFIX]
set -euo pipefail
# The program is the first argument, or the third inside the X server.
if [[ ${1:-} == *.exe || ${3:-} == *.exe ]]; then
  source "$(dirname "$0")/../../scripts/lib/wine-window-driver.sh"
else
  source "$(dirname "$0")/../../scripts/lib/window-driver.sh"
fi

if ! inside_x "$@"; then
  program=$1 setup_file=$2 prefix=${3:-}
  require_tools xvfb-run xdotool
  make_scratch_folder
  make_program_folder "$scratch" "$program" "$setup_file"
  # High enough for the window at 150 %.
  run_inside_x 1920x1200 "$scratch" "$program" "$prefix"
  exit
fi

folder=$2 program=$3 prefix=$4
unset QT_QPA_PLATFORM
if [[ $program == *.exe ]]; then
  prepare_wine "$prefix"
  start() { start_wine_program "$@"; }
  click() { click_client_button "$@"; }
else
  start() { start_program "$@"; }
  click() { click_button "$@"; }
fi
load_program_facts

start "$folder"
click "$window" load
answer_with_return "$confirm_caption"

# Another program writes a new company name into the file.
elsewhere="$folder/elsewhere.json"
sed 's/^\("firmanavn" *: \)"[^"]*"/\1"Anden Butik ApS"/' "$folder/PELRAX_INTG.json" >"$elsewhere"
cp "$elsewhere" "$folder/PELRAX_INTG.json"

go_to_key cvr_nummer
xdotool type --delay 30 '87654321'
xdotool key Return
sleep 0.3

click "$window" save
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

click "$window" exit
wait_for_exit
if [[ $program == *.exe ]]; then wineserver -w; fi
echo "a save asks before it writes over a change made elsewhere; No keeps the file"
