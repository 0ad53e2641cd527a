# Helpers that drive the program's window in an X server with xdotool.
# Sourced by the end-to-end test and by scripts/screenshot.sh.

# Fails unless every tool named is on the PATH.
require_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "missing $tool; scripts/setup-debian.sh tests installs it" >&2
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

# The main window's caption, as a pattern for xdotool.
readonly MAIN_WINDOW_NAME='PELRAX INTG v\. 1\.14 #01\.05   JSON fil setup  1\.10'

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

# Clicks a button of the bar: left edges 4, 167 and 330, each 125 by 35,
# 4 pixels below the top of the client area, which starts LEFT and TOP
# pixels into the window (none by default).
click_button() {
  local window=$1 button=$2 left=${3:-0} top=${4:-0} x
  case $button in
    Afslut) x=66 ;;
    Indlæs) x=229 ;;
    Gem) x=392 ;;
    *) echo "no button $button" >&2; return 1 ;;
  esac
  xdotool mousemove --window "$window" $((left + x)) $((top + 21)) click 1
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
