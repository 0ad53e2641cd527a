#!/usr/bin/env bash
# Cross-compiles the core and its tests for Windows with mingw-w64 and runs
# them under Wine. SQLite comes from Debian's sqlite3 source package and
# GoogleTest from /usr/src/googletest; nothing else is downloaded.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-windows
deps="$PWD/$build/deps"
mkdir -p "$deps"

# SQLite's amalgamation, made from the source package of the Debian archive
# this machine already uses.
sqlite_dir=$(find "$deps" -maxdepth 2 -name sqlite3.c -printf '%h\n' 2>/dev/null | head -n 1)
if [[ -z "$sqlite_dir" ]]; then
  apt_dir="$deps/apt"
  mkdir -p "$apt_dir/lists/partial"
  sources=$(grep -h -v '^#' /etc/apt/sources.list.d/*.sources 2>/dev/null |
    sed 's/^Types: deb$/Types: deb-src/' || true)
  if [[ -z "$sources" ]]; then
    echo "No Debian archive found in /etc/apt/sources.list.d" >&2
    exit 1
  fi
  printf '%s\n' "$sources" >"$apt_dir/debian-src.sources"
  apt_options=(-o "Dir::Etc::sourcelist=$apt_dir/none.list"
    -o "Dir::Etc::sourceparts=$apt_dir"
    -o "Dir::State::Lists=$apt_dir/lists" -o "APT::Sandbox::User=root")
  : >"$apt_dir/none.list"
  apt-get "${apt_options[@]}" update -qq
  (cd "$deps" && apt-get "${apt_options[@]}" source -qq sqlite3 >/dev/null)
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
