#!/usr/bin/env bash
# Cross-builds the Windows program and its tests.
#
# Everything for 64-bit Windows, with mingw-w64: the program, one static
# PELRAX_JSON.exe left at dist/PELRAX_JSON.exe, the console program beside it
# at dist/PELRAX_JSON_KONSOL.exe, and the core's and the window's tests. Qt 5.15 comes from Debian's qtbase-opensource-src source
# (scripts/build/build-qt-windows.sh) and SQLite from Debian's sqlite3 source,
# both built once and cached outside the clone; GoogleTest from
# /usr/src/googletest. Nothing else is downloaded.
#   scripts/build/build-windows.sh [programs]
# "programs" builds the two programs alone, without the tests (the release).
set -euo pipefail
targets=()
if [[ ${1:-} == programs ]]; then
  targets=(--target PELRAX_JSON pelrax_json_konsol)
fi
cd "$(dirname "$0")/../.."
source scripts/lib/debian-source.sh

build=build-windows
cache_root="${PELRAX_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pelrax}"

# SQLite's amalgamation, made from the source package.
sqlite_dir="$cache_root/sqlite-amalgamation"
if [[ ! -f "$sqlite_dir/.complete" ]]; then
  rm -rf "$sqlite_dir" "$cache_root/sqlite-src"
  mkdir -p "$cache_root/sqlite-src" "$sqlite_dir"
  debian_source sqlite3 "$cache_root/sqlite-src"
  src=$(find "$cache_root/sqlite-src" -maxdepth 1 -type d -name 'sqlite3-*' | head -n 1)
  (cd "$src" && ./configure --quiet >/dev/null && make -s sqlite3.c >/dev/null)
  cp "$src/sqlite3.c" "$src/sqlite3.h" "$sqlite_dir/"
  rm -rf "$cache_root/sqlite-src"
  touch "$sqlite_dir/.complete"
fi

qt_prefix=$(scripts/build/build-qt-windows.sh | tail -n 1)

PELRAX_QT_WINDOWS="$qt_prefix" PELRAX_SQLITE_SOURCE_DIR="$sqlite_dir" \
  cmake --preset windows >/dev/null
cmake --build "$build" "${targets[@]}"

mkdir -p dist
x86_64-w64-mingw32-strip -o dist/PELRAX_JSON.exe "$build/ui/PELRAX_JSON.exe"
echo "wrote dist/PELRAX_JSON.exe ($(du -h dist/PELRAX_JSON.exe | cut -f1))"
x86_64-w64-mingw32-strip -o dist/PELRAX_JSON_KONSOL.exe "$build/console/PELRAX_JSON_KONSOL.exe"
echo "wrote dist/PELRAX_JSON_KONSOL.exe ($(du -h dist/PELRAX_JSON_KONSOL.exe | cut -f1))"
