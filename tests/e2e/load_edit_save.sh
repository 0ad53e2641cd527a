#!/usr/bin/env bash
# Starts the built program in a scratch program folder under a real X server,
# loads the setup file, changes two values with the keyboard, saves, and
# compares the written file byte for byte with the expected one, stamp line
# aside: the setup file with the two values typed.
#   load_edit_save.sh PROGRAM SETUP_FILE
set -euo pipefail

if [[ "${1:-}" != --inside-x ]]; then
  program=$1 setup_file=$2
  for tool in xvfb-run xdotool; do
    if ! command -v "$tool" >/dev/null; then
      echo "missing $tool; scripts/setup-debian.sh installs it" >&2
      exit 1
    fi
  done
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

start_program "$folder"

click_button "$window" Indlæs
answer_with_return 'Bekræft'

# Keyboard only from here: the grid stands on the first value and has the
# keyboard back as the question closes; firmanavn is the fourth row. Two
# values in a row, Enter after each, on a Danish keyboard: xdotool finds Æ, Ø
# and Å on their own keys, with Shift for the capitals. (On a map that lacks a
# letter, xdotool borrows a spare key for it, which loses letters when the
# program reads the key after the map was put back.)
setxkbmap dk
xdotool key Down Down Down
xdotool type --delay 30 'Ærø ØÅ Købmand'
xdotool key Return
xdotool type --delay 30 '87654321'
xdotool key Return
sleep 0.3

click_button "$window" Gem
answer_with_return 'Bekræft'
answer_with_return 'Pelrax_json'

stamp='^"notat" {23}: "JSON Setup er opdateret [0-9]{2}-[0-9]{2}-[0-9]{4}  [0-9]{2}.[0-9]{2}.[0-9]{2}"'$'\r$'
written="$folder/PELRAX_INTG.json"
if ! grep -qE "$stamp" "$written"; then
  echo "the written file has no well-formed stamp line:" >&2
  tail -n 3 "$written" | cat -A >&2
  exit 1
fi
if ! cmp <(grep -vE "$stamp" "$written") <(grep -vE "$stamp" "$expected"); then
  echo "the written file differs from $expected:" >&2
  diff <(grep -vE "$stamp" "$written" | cat -A) <(grep -vE "$stamp" "$expected" | cat -A) >&2 ||
    true
  exit 1
fi

click_button "$window" Afslut
for _ in $(seq 100); do
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$program_pid" 2>/dev/null; then
  echo "the program did not end after Afslut" >&2
  exit 1
fi
wait "$program_pid"
echo "load, edit and save through the window wrote the expected file"
