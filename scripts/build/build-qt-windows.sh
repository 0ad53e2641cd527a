#!/usr/bin/env bash
# Builds Qt 5.15 for Windows, once, into a cache outside the clone.
#
# Qt's base module 5.15 for 64-bit Windows (mingw-w64, POSIX threads), static
# and release, from Debian's own qtbase-opensource-src package, installed
# under a cache folder outside the clone. Qt 5.15 is the last Qt that runs on
# Windows 7 SP1 and 8.1, where the tills' reader program runs. The build takes
# about 12 minutes on 2 cores, so it runs only when the cache lacks this exact
# configuration. Prints the installed prefix on its last line.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib/debian-source.sh

qt_version=5.15.8
triplet=x86_64-w64-mingw32
cache_root="${PELRAX_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pelrax}"

# Only what the program and its tests need: Core, Gui, Widgets, Test, the
# Windows platform plugin and the Windows Vista style, with Qt's bundled
# third-party libraries. Debian's source drops the wintab header (no tablet
# events). Compiled for size, each function and datum in a section of its own
# so that the program's link drops what it never calls. Link-time
# optimisation stays off: Qt's static libraries would then hold only
# compiler IR, and every test program's link would compile Qt over again.
configure_options=(
  -xplatform win32-g++ -device-option "CROSS_COMPILE=$triplet-"
  -static -static-runtime -release -opensource -confirm-license
  -nomake examples -nomake tests
  -optimize-size -gc-binaries
  -no-opengl -no-angle -no-direct2d -no-dbus -no-icu -no-zstd
  -qt-zlib -qt-libpng -no-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre
  -no-feature-sql -no-feature-network -no-feature-xml -no-feature-concurrent
  -no-feature-printer -no-feature-tabletevent -no-feature-vulkan
  # Kept: the grid (tableview, its header and line edit editor with the
  # context menu, whose QMenu needs menubar), messagebox, tooltip,
  # accessibility, highdpiscaling, translation, png (the window's icon),
  # rich text in labels (texthtmlparser, cssparser), drag and drop; and what
  # the Windows Vista style's source names without asking: animation,
  # radiobutton, textedit, inputdialog (with combobox, spinbox,
  # stackedwidget, listview, standarditemmodel), treeview, tabbar, tabwidget,
  # toolbar (with mainwindow).
  # Core parts the program never calls.
  -no-feature-statemachine
  -no-feature-big_codecs             # Chinese, Japanese and Korean codecs
  -no-feature-sharedmemory
  -no-feature-systemsemaphore
  -no-feature-jalalicalendar
  -no-feature-islamiccivilcalendar
  -no-feature-hijricalendar
  -no-feature-topleveldomain         # QUrl's table of internet domains
  -no-feature-commandlineparser
  -no-feature-sortfilterproxymodel
  -no-feature-identityproxymodel
  -no-feature-transposeproxymodel
  -no-feature-concatenatetablesproxymodel
  -no-feature-stringlistmodel
  # Gui: image formats, text formats and desktop parts the program never uses.
  -no-feature-ico                    # the .ico is a Windows resource, not read by Qt
  -no-feature-gif
  -no-feature-imageformat_ppm
  -no-feature-imageformat_xbm
  -no-feature-image_text
  -no-feature-imageio-text-loading
  -no-feature-movie
  -no-feature-picture
  -no-feature-pdf
  -no-feature-textodfwriter
  -no-feature-textmarkdownreader
  -no-feature-textmarkdownwriter
  -no-feature-systemtrayicon
  -no-feature-whatsthis
  # Widgets the window and its dialogs never show.
  -no-feature-style-fusion
  -no-feature-style-stylesheet
  -no-feature-filesystemmodel
  -no-feature-dirmodel
  -no-feature-fscompleter
  -no-feature-completer
  -no-feature-treewidget
  -no-feature-listwidget
  -no-feature-tablewidget
  -no-feature-columnview
  -no-feature-datawidgetmapper
  -no-feature-commandlinkbutton
  -no-feature-datetimeedit
  -no-feature-calendarwidget
  -no-feature-fontcombobox
  -no-feature-keysequenceedit
  -no-feature-buttongroup
  -no-feature-lcdnumber
  -no-feature-dial
  -no-feature-progressbar
  -no-feature-splashscreen
  -no-feature-splitter
  -no-feature-toolbox
  -no-feature-dockwidget
  -no-feature-statusbar
  -no-feature-statustip
  -no-feature-sizegrip
  -no-feature-mdiarea
  -no-feature-formlayout
  -no-feature-textbrowser
  -no-feature-syntaxhighlighter
  -no-feature-graphicsview
  -no-feature-graphicseffect
  -no-feature-undocommand
  -no-feature-undostack
  -no-feature-undogroup
  -no-feature-undoview
  # Dialogs other than the message box.
  -no-feature-colordialog
  -no-feature-filedialog
  -no-feature-fontdialog
  -no-feature-progressdialog
  -no-feature-errormessage
  -no-feature-wizard
)

key=$( (echo "$qt_version"; printf '%s\n' "${configure_options[@]}";
  "$triplet-g++-posix" -dumpfullversion) | sha256sum | cut -c1-12)
home="$cache_root/qt-$qt_version-mingw64-static-$key"
prefix="$home/prefix"

if [[ -f "$prefix/.complete" ]]; then
  echo "$prefix"
  exit 0
fi

echo "Building Qt $qt_version for Windows into $home (about 12 minutes on 2 cores)" >&2
rm -rf "$home"
mkdir -p "$home/src" "$home/bin"

# Qt's make files call the cross compilers by their plain names; these
# links give them the POSIX-thread variants.
for tool in gcc g++; do
  ln -s "/usr/bin/$triplet-$tool-posix" "$home/bin/$triplet-$tool"
done
export PATH="$home/bin:$PATH"

debian_source qtbase-opensource-src "$home/src" >&2
src=$(find "$home/src" -maxdepth 1 -type d -name 'qtbase-opensource-src-*' | head -n 1)

mkdir -p "$home/build"
(cd "$home/build" && "$src/configure" -prefix "$prefix" "${configure_options[@]}") \
  >"$home/configure.log" 2>&1 || {
  tail -n 40 "$home/configure.log" >&2
  exit 1
}

# make's output (PELRAX_JOBS jobs, all cores unless set), thinned to one line a minute so that CI logs stay short.
(cd "$home/build" && make -j "${PELRAX_JOBS:-$(nproc)}" >"$home/build.log" 2>&1) &
make_pid=$!
while kill -0 "$make_pid" 2>/dev/null; do
  sleep 60
  kill -0 "$make_pid" 2>/dev/null && echo "qt: $(wc -l <"$home/build.log") lines built" >&2
done
wait "$make_pid" || {
  grep -m 20 -E 'error|Error [0-9]' "$home/build.log" >&2
  exit 1
}
(cd "$home/build" && make install >"$home/install.log" 2>&1) || {
  tail -n 40 "$home/install.log" >&2
  exit 1
}

# The source and build trees are large; only the prefix is kept.
rm -rf "$home/src" "$home/build"
touch "$prefix/.complete"
echo "$prefix"
