#!/usr/bin/env bash
# Installs the Debian 12 packages that a purpose needs.
#
# Skips those already installed. Uses sudo when not run as root.
#   scripts/build/setup-debian.sh editor    build and run the editor
#   scripts/build/setup-debian.sh release   that, and cross-build the Windows program
#   scripts/build/setup-debian.sh tests     all that, and run every test
set -euo pipefail

# Qt's own Danish texts, which the program carries: Qt 6's for the Linux
# build, Qt 5's for the Windows program.
editor=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-translations-l10n libsqlite3-dev fonts-wine
  nlohmann-json3-dev libcli11-dev
)
# Qt and SQLite for Windows come from Debian's source packages; GoogleTest's
# sources from libgtest-dev.
release=(
  "${editor[@]}"
  g++-mingw-w64-x86-64-posix dpkg-dev tcl make gcc xz-utils libgtest-dev python3
  qttranslations5-l10n
)
tests=(
  "${release[@]}"
  libgmock-dev libbenchmark-dev clang clang-format libclang-rt-14-dev
  xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick
  dbus at-spi2-core python3-pyatspi wine wine64 tesseract-ocr tesseract-ocr-dan
)

case "${1:-}" in
  editor) packages=("${editor[@]}") ;;
  release) packages=("${release[@]}") ;;
  tests) packages=("${tests[@]}") ;;
  *)
    echo "usage: $0 editor|release|tests" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  sudo=()
  if [[ $(id -u) -ne 0 ]]; then sudo=(sudo); fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
fi
