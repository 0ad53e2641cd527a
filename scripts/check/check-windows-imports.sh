#!/usr/bin/env bash
# Checks that the Windows program starts on Windows 7 SP1.
#
# It may import only DLLs that Windows 7 holds
# (scripts/data/windows7/system-dlls.txt), and from them only functions that
# mingw-w64's headers declare for Windows 7 (_WIN32_WINNT and WINVER 0x0601).
# A function that the headers declare only for a later Windows is newer than
# Windows 7. The few that no header declares stand, each with its reason, in
# scripts/data/windows7/undeclared-imports.txt. The C runtime msvcrt.dll is
# every Windows' own and is not checked by name.
#   scripts/check/check-windows-imports.sh PROGRAM.exe
set -euo pipefail
exe=$1
data=$(cd "$(dirname "$0")/../data" && pwd)
triplet=x86_64-w64-mingw32
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# "dll function" per import, from objdump's import tables; ordinals aside.
"$triplet-objdump" -p "$exe" | awk '
  /^[[:space:]]*DLL Name:/ { dll = tolower($3); next }
  dll != "" && /^[[:space:]]*$/ { dll = ""; next }
  dll != "" && $1 ~ /^[0-9a-f]+$/ && NF == 3 { print dll, $3 }
  dll != "" && /^[[:space:]]*vma:/ { next }
' | sort -u >"$work/imports"
awk '{ print $1 }' "$work/imports" | sort -u >"$work/dlls"
if [[ ! -s $work/dlls ]]; then
  echo "no imports found in $exe" >&2
  exit 1
fi

failed=0
sed '/^#/d' "$data/windows7/system-dlls.txt" | sort -u >"$work/known"
while read -r dll; do
  if ! grep -qx "$dll" "$work/known"; then
    echo "imports $dll, which Windows 7 does not have" >&2
    failed=1
  fi
done <"$work/dlls"

# Every imported function outside the C runtime, taken by its address
# against the headers of a given Windows version; prints the undeclared.
sed '/^msvcrt.dll /d' "$work/imports" | awk '{ print $2 }' | sort -u >"$work/functions"
undeclared() {
  local version=$1
  {
    printf '#define _WIN32_WINNT %s\n#define WINVER %s\n#define NTDDI_VERSION %s0000\n' \
      "$version" "$version" "$version"
    for header in winsock2.h ws2tcpip.h windows.h shlobj.h shellapi.h shlwapi.h uxtheme.h \
      dwmapi.h imm.h mmsystem.h wtsapi32.h userenv.h lm.h authz.h winver.h commdlg.h ole2.h \
      oleauto.h d3d9.h dxgi.h d3d11.h dwrite.h shellscalingapi.h commctrl.h setupapi.h \
      wincrypt.h winspool.h aclapi.h ntsecapi.h; do
      echo "#include <$header>"
    done
    echo 'void take_every_address(void) {'
    sed 's/.*/  (void)\&&;/' "$work/functions"
    echo '}'
  } >"$work/check-$version.c"
  # The compiler fails on every undeclared name: that is the answer sought.
  { LC_ALL=C "$triplet-gcc" -fsyntax-only "$work/check-$version.c" 2>&1 || true; } |
    sed -n "s/.*'\([A-Za-z0-9_]*\)' undeclared.*/\1/p" | sort -u
}
undeclared 0x0601 >"$work/not-in-7"
undeclared 0x0A00 >"$work/not-in-10"

# Declared for Windows 10 but not for Windows 7: newer than Windows 7.
comm -23 "$work/not-in-7" "$work/not-in-10" >"$work/newer"
if [[ -s $work/newer ]]; then
  echo "imports functions that Windows 7 lacks:" >&2
  sed 's/^/  /' "$work/newer" >&2
  failed=1
fi
# Declared by no header: only those on the list with a reason.
sed '/^#/d' "$data/windows7/undeclared-imports.txt" | awk 'NF { print $1 }' | sort -u \
  >"$work/listed"
comm -23 "$work/not-in-10" "$work/listed" >"$work/unknown"
if [[ -s $work/unknown ]]; then
  echo "imports functions that no header dates (add each, with its reason, to" \
    "scripts/data/windows7/undeclared-imports.txt once checked):" >&2
  sed 's/^/  /' "$work/unknown" >&2
  failed=1
fi

if ((failed)); then exit 1; fi
echo "$exe: $(wc -l <"$work/dlls") DLLs, $(wc -l <"$work/functions") functions outside the C runtime, all in Windows 7 SP1"
