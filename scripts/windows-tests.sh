#!/usr/bin/env bash
# Cross-compiles the core and its tests for Windows with mingw-w64 and runs
# them under Wine. SQLite comes from Debian's sqlite3 source package and
# GoogleTest from /usr/src/googletest; nothing else is downloaded.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/debian-source.sh

build=build-windows
deps="$PWD/$build/deps"
mkdir -p "$deps"

# SQLite's amalgamation, made from the source package of the Debian archive
# this machine already uses.
sqlite_dir=$(find "$deps" -maxdepth 2 -name sqlite3.c -printf '%h\n' 2>/dev/null | head -n 1)
if [[ -z "$sqlite_dir" ]]; then
  debian_source sqlite3 "$deps"
  src=$(find "$deps" -maxdepth 1 -type d -name 'sqlite3-*' | head -n 1)
  (cd "$src" && ./configure --quiet >/dev/null && make -s sqlite3.c >/dev/null)
  sqlite_dir="$deps/sqlite-amalgamation"
  mkdir -p "$sqlite_dir"
  cp "$src/sqlite3.c" "$src/sqlite3.h" "$sqlite_dir/"
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DPELRAX_SQLITE_SOURCE_DIR="$sqlite_dir" -DPELRAX_GTEST_SOURCE_DIR=/usr/src/googletest \
  -DPELRAX_BUILD_UI=OFF -DPELRAX_BUILD_BENCH=OFF >/dev/null
cmake --build "$build"

export WINEPREFIX="$PWD/$build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [[ ! -d "$WINEPREFIX" ]]; then
  wine wineboot --init >/dev/null 2>&1 || true
fi
ctest --test-dir "$build" --output-on-failure
