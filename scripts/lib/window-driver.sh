# Drives the program's window in an X server.
#
# With xdotool: the program's facts, its buttons by role, its rows by key, its
# boxes. Sourced by the end-to-end tests, the screenshots and the start-up
# bench before they change folder; it brings x-session.sh with it.

source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"

# Fails unless every tool named is on the PATH.
require_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "missing $tool; scripts/build/setup-debian.sh tests installs it" >&2
      exit 1
    fi
  done
}

# Compares the written setup file with the expected one byte for byte, its
# stamp line aside, which must be well formed. LABEL names the step.
compare_setup_file() {
  local written=$1 expected=$2 label=$3
  local stamp='^"notat" {23}: "JSON Setup er opdateret [0-9]{2}-[0-9]{2}-[0-9]{4}  [0-9]{2}.[0-9]{2}.[0-9]{2}"'$'\r$'
  if ! grep -qE "$stamp" "$written"; then
    echo "$label: the written file has no well-formed stamp line:" >&2
    tail -n 3 "$written" | cat -A >&2
    exit 1
  fi
  if ! cmp <(grep -vE "$stamp" "$written") <(grep -vE "$stamp" "$expected"); then
    echo "$label: the written file differs from $expected:" >&2
    diff <(grep -vE "$stamp" "$written" | cat -A) <(grep -vE "$stamp" "$expected" | cat -A) >&2 ||
      true
    exit 1
  fi
}

# Waits for the program started by start_program to end after its window
# closed.
wait_for_exit() {
  for _ in $(seq 100); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$program_pid" 2>/dev/null; then
    echo "the program did not end" >&2
    return 1
  fi
  wait "$program_pid"
}

# The program's facts from the tests' facts tool (tests/e2e/facts), TOOL: the
# captions (caption, confirm_caption, application_title), the reason an empty
# value is red (must_be_filled_reason), the client area's size at 100 %
# (client_width, client_height), the centre of each button in it
# (exit_button, load_button, save_button, history_button, each "X Y"), the
# history dialog's caption (history_caption), the grid row of each
# key (row_<key>) and last_key. Also MAIN_WINDOW_NAME, the caption as a
# pattern for xdotool. A Windows tool runs under Wine, in the prefix set up
# before.
load_facts() {
  local facts
  if [[ $1 == *.exe ]]; then
    facts=$(wine "$1" -platform offscreen 2>/dev/null | tr -d '\r')
  else
    facts=$(QT_QPA_PLATFORM=offscreen "$1" 2>/dev/null)
  fi
  if [[ $facts != *caption=* ]]; then
    echo "the facts tool $1 printed no facts" >&2
    exit 1
  fi
  eval "$facts"
  MAIN_WINDOW_NAME=$(sed 's/[][\.*^$+?(){}|]/\\&/g' <<<"$caption")
}

# The program's facts from the tool that PELRAX_FACTS names, or else from the
# one beside a build of this checkout.
load_program_facts() {
  local root
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
  load_facts "${PELRAX_FACTS:-$(default_facts_tool "$root")}"
}

# The facts tool beside a build of the program driven: the Windows one in
# build-windows/ once the Wine driver is sourced, else the native one in
# build/. The two may place the buttons apart: each system has its own style.
default_facts_tool() {
  local root=$1
  if [[ ${driving_windows_program:-false} == true ]]; then
    echo "$root/build-windows/tests/e2e/pelrax_facts.exe"
  else
    echo "$root/build/tests/e2e/pelrax_facts"
  fi
}

# The centre of the button for ROLE (exit, load, save or history) in the
# client area at 100 %, as "X Y".
button_centre() {
  case $1 in
    exit) echo "$exit_button" ;;
    load) echo "$load_button" ;;
    save) echo "$save_button" ;;
    history) echo "$history_button" ;;
    *) echo "no button $1" >&2; return 1 ;;
  esac
}

# Moves the grid's cursor to the value of KEY: the first row, then down to
# the key's row.
go_to_key() {
  local row_name="row_$1"
  xdotool key ctrl+Home
  if ((${!row_name} > 0)); then xdotool key --delay 20 --repeat "${!row_name}" Down; fi
}

# Types VALUE into the value of KEY and leaves the row with Return.
type_value() {
  go_to_key "$1"
  xdotool type --delay 30 "$2"
  xdotool key Return
  sleep 0.3
}

# Answers the save question and then the saved message with Return, after a
# click on "Gem JSON fil".
answer_save() {
  answer_with_return "$confirm_caption"
  answer_with_return "$application_title"
}

# Waits until a visible window whose whole name matches appears; prints its id.
wait_for_window() {
  local name=$1 id
  for _ in $(seq 200); do
    if id=$(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null | head -n 1) &&
      [[ -n $id ]]; then
      echo "$id"
      return
    fi
    sleep 0.1
  done
  echo "no window named '$name' appeared" >&2
  return 1
}

wait_until_gone() {
  local name=$1
  for _ in $(seq 200); do
    xdotool search --onlyvisible --name "^${name}\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  echo "window '$name' did not close" >&2
  return 1
}

# Answers a message box with Return, the default button: a new box has the
# keyboard focus.
answer_with_return() {
  wait_for_window "$1" >/dev/null
  sleep 0.3
  xdotool key Return
  wait_until_gone "$1"
}

# Clicks the button for ROLE (exit, load, save or history) in the client area, which
# starts LEFT and TOP pixels into the window (none by default).
click_button() {
  local window=$1 left=${3:-0} top=${4:-0} x y
  read -r x y <<<"$(button_centre "$2")"
  xdotool mousemove --window "$window" $((left + x)) $((top + y)) click 1
}

# Starts the program in FOLDER, ends it again when the script exits, and
# waits for its window: sets program_pid and window.
start_program() {
  "$1/PELRAX_JSON" &
  program_pid=$!
  trap 'kill "$program_pid" 2>/dev/null || true' EXIT
  window=$(wait_for_window "$MAIN_WINDOW_NAME")
  sleep 0.5
}
