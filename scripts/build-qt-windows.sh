#!/usr/bin/env bash
# Builds Qt's base module for 64-bit Windows (mingw-w64, POSIX threads),
# static and release, from Debian's own qt6-base source package, and installs
# it under a cache folder outside the clone. The build takes 20 to 40 minutes
# on 2 cores, so it runs only when the cache lacks this exact configuration.
# Prints the installed prefix on its last line.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/debian-source.sh

qt_version=6.4.2
cache_root="${PELRAX_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pelrax}"

# Only what the program needs: Core, Gui, Widgets, Test and the Windows
# platform plugin, with Qt's bundled third-party libraries. Debian's source
# drops the wintab header (no tablet events); direct2d stays on because the
# plugin's DirectWrite font database needs it.
configure_options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_dbus=OFF -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no
  -DFEATURE_vulkan=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_jpeg=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_doubleconversion=OFF
  -DFEATURE_tabletevent=OFF -DFEATURE_androiddeployqt=OFF
)

# The toolchain file is copied into the cache: Qt's own toolchain file keeps
# its absolute path, so it must outlive the clone.
key=$( (echo "$qt_version"; printf '%s\n' "${configure_options[@]}";
  cat cmake/mingw-w64-x86_64.cmake; x86_64-w64-mingw32-g++-posix -dumpfullversion) |
  sha256sum | cut -c1-12)
home="$cache_root/qt-$qt_version-mingw64-static-$key"
prefix="$home/prefix"

if [[ -f "$prefix/.complete" ]]; then
  echo "$prefix"
  exit 0
fi

echo "Building Qt $qt_version for Windows into $home (20 to 40 minutes on 2 cores)" >&2
rm -rf "$home"
mkdir -p "$home/src"
grep -v CROSSCOMPILING_EMULATOR cmake/mingw-w64-x86_64.cmake >"$home/mingw-w64-x86_64.cmake"

debian_source qt6-base "$home/src" >&2
src=$(find "$home/src" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)

cmake -S "$src" -B "$home/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$home/mingw-w64-x86_64.cmake" \
  -DCMAKE_INSTALL_PREFIX="$prefix" "${configure_options[@]}" >"$home/configure.log" 2>&1 || {
  tail -n 40 "$home/configure.log" >&2
  exit 1
}

# Ninja's own progress, thinned to one line in fifty so that CI logs stay short.
cmake --build "$home/build" -j "$(nproc)" 2>&1 | tee "$home/build.log" |
  awk '/^\[[0-9]+\/[0-9]+\]/ { split(substr($1, 2), n, "/"); if (n[1] % 50 == 0 || n[1] == n[2]) { print "qt: " $1; fflush() } next }
       /error|FAILED/ { print; fflush() }' >&2
cmake --install "$home/build" >"$home/install.log" 2>&1

# The source and build trees are 2.5 GB; only the prefix is kept.
rm -rf "$home/src" "$home/build"
touch "$prefix/.complete"
echo "$prefix"
