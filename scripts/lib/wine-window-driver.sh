# Drives the Windows program under Wine.
#
# A Wine prefix of its own at a given Windows version and scale, the client
# area's place, OCR of a box. It brings window-driver.sh with it, whose window
# and box helpers it reuses.

source "$(dirname "${BASH_SOURCE[0]}")/window-driver.sh"

# The ending of a Windows picture's name at WINE_LOG_PIXELS: "-windows" at
# 96, "-windows-125" at 120, "-windows-150" at 144.
windows_picture_suffix() {
  local suffix=-windows
  if ((WINE_LOG_PIXELS != 96)); then suffix+="-$((WINE_LOG_PIXELS * 100 / 96))"; fi
  echo "$suffix"
}

# The program's facts come from the Windows facts tool (see load_program_facts).
driving_windows_program=true

# Wine in its own prefix, quiet, and with no offer to fetch Mono or Gecko.
# A new prefix lacks the fonts that every Windows has: Wine keeps its own
# Tahoma and MS Sans Serif in a folder that its font list does not show to
# programs, and the registry names an MS Sans Serif file that the prefix does
# not hold; a program asking for either gets a DejaVu face instead. They are
# installed as Windows installs a font: the file in the Fonts folder and its
# name in the registry.
#
# WINE_WINDOWS_VERSION (win7, win10, ...) sets the Windows version that Wine
# reports, for the paths Qt takes by version; WINE_LOG_PIXELS (96, 120, 144)
# the screen's scale, 100 %, 125 % or 150 %. Both go into a fresh prefix.
#
# Booting a prefix takes Wine many seconds: with PELRAX_WINE_TEMPLATE set, one
# booted prefix with the fonts is made there once, and each fresh prefix
# starts as a copy of it before its version and scale are set.
prepare_wine() {
  export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
    local template=${PELRAX_WINE_TEMPLATE:-}
    if [[ -n $template ]]; then
      [[ -f "$template/.booted" ]] || WINEPREFIX=$template boot_wine_with_fonts
      mkdir -p "$WINEPREFIX"
      cp -a "$template/." "$WINEPREFIX/"
    else
      boot_wine_with_fonts
    fi
    wine reg add 'HKCU\Software\Wine' /v Version /t REG_SZ \
      /d "${WINE_WINDOWS_VERSION:-win10}" /f >/dev/null 2>&1
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
      /d "${WINE_LOG_PIXELS:-96}" /f >/dev/null 2>&1
    wineserver -w
  fi
}

# Boots the prefix WINEPREFIX and installs Windows' fonts into it.
boot_wine_with_fonts() {
  wine wineboot --init >/dev/null 2>&1 || true
  wineserver -w
  local fonts="$WINEPREFIX/drive_c/windows/Fonts" wine_fonts=/usr/share/wine/fonts
  local key='HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts'
  mkdir -p "$fonts"
  cp "$wine_fonts/tahoma.ttf" "$wine_fonts/tahomabd.ttf" "$wine_fonts/sserife.fon" "$fonts/"
  wine reg add "$key" /v "Tahoma (TrueType)" /t REG_SZ /d tahoma.ttf /f >/dev/null 2>&1
  wine reg add "$key" /v "Tahoma Bold (TrueType)" /t REG_SZ /d tahomabd.ttf /f >/dev/null 2>&1
  wine reg add "$key" /v "MS Sans Serif" /t REG_SZ /d sserife.fon /f >/dev/null 2>&1
  wineserver -w
  touch "$WINEPREFIX/.booted"
}

# The screen's scale in percent, as prepare_wine set it.
scale_percent() {
  echo $((${WINE_LOG_PIXELS:-96} * 100 / 96))
}

# The client area's offset inside the window's X window: Wine may draw a
# frame of its own around the client area, client_width by client_height
# pixels at 100 %.
client_offset() {
  local window=$1 width height border scale
  scale=$(scale_percent)
  eval "$(xdotool getwindowgeometry --shell "$window")"
  width=$WIDTH height=$HEIGHT
  border=$(((width - client_width * scale / 100) / 2))
  client_left=$border
  client_top=$((height - client_height * scale / 100 - border))
}

# Clicks the button for ROLE (exit, load, save or history) at its place in the client
# area, scaled.
click_client_button() {
  local scale x y
  client_offset "$1"
  scale=$(scale_percent)
  read -r x y <<<"$(button_centre "$2")"
  xdotool mousemove --window "$1" $((client_left + x * scale / 100)) \
    $((client_top + y * scale / 100)) click 1
}

# Starts the .exe in FOLDER under Wine and waits for its window: sets
# program_pid and window.
start_wine_program() {
  (cd "$1" && exec wine ./PELRAX_JSON.exe) &
  program_pid=$!
  window=$(wait_for_window "$MAIN_WINDOW_NAME")
  sleep 0.5
}

# Answers the box named NAME with Return and waits until that very box is
# gone: another box of the same name may follow it at once.
answer_box_with_return() {
  local name=$1 box
  box=$(wait_for_window "$name")
  sleep 0.3
  xdotool key Return
  for _ in $(seq 200); do
    xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null | grep -qx "$box" || return 0
    sleep 0.1
  done
  echo "box '$name' did not close" >&2
  return 1
}

# The text in PICTURE as OCR reads it back: in grey, enlarged four times and
# sharpened, as sparse text, so that the buttons' words are read too.
ocr_picture() {
  local big
  big=$(mktemp --suffix=.png)
  convert "$1" -colorspace Gray -resize 400% -sharpen 0x1 "$big"
  tesseract "$big" - -l dan --psm 11 2>/dev/null
  rm -f "$big"
}

# The text of the visible window named NAME as OCR reads it back.
box_text() {
  local id shot
  id=$(wait_for_window "$1") || return 1
  shot=$(mktemp --suffix=.png)
  import -window "$id" "$shot"
  ocr_picture "$shot"
  rm -f "$shot"
}
