#!/usr/bin/env bash
# The deb-src lines that the Debian source fetch makes from made-up apt
# configurations in a scratch root: the one-line sources.list that the Debian
# 12 installer writes, the deb822 files of newer images, and both at once,
# with other vendors' repositories beside them.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/debian-source.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

keyring=/usr/share/keyrings/debian-archive-keyring.gpg

installer_list='#deb cdrom:[Debian GNU/Linux 12.5.0 _Bookworm_ - Official amd64 NETINST with firmware 20240210-11:27]/ bookworm contrib main non-free-firmware

deb http://deb.debian.org/debian/ bookworm main non-free-firmware
deb-src http://deb.debian.org/debian/ bookworm main non-free-firmware

deb http://security.debian.org/debian-security bookworm-security main non-free-firmware
deb-src http://security.debian.org/debian-security bookworm-security main non-free-firmware

# bookworm-updates, to get updates before a point release is made;
# see https://www.debian.org/doc/manuals/debian-reference/ch02.en.html#_updates_and_backports
deb http://deb.debian.org/debian/ bookworm-updates main non-free-firmware
deb-src http://deb.debian.org/debian/ bookworm-updates main non-free-firmware'

dvd_list="deb cdrom:[Debian GNU/Linux 12.5.0 _Bookworm_ - Official amd64 DVD Binary-1 with firmware 20240210-11:28]/ bookworm contrib main non-free-firmware
deb [arch=amd64 signed-by=$keyring] http://ftp.dk.debian.org/debian bookworm main contrib non-free # the Danish mirror
deb https://mirrors.dotsrc.org/debian/ bookworm-updates main"

docker_list='deb [arch=amd64 signed-by=/etc/apt/keyrings/docker.gpg] https://download.docker.com/linux/debian bookworm stable'
google_list='deb https://packages.cloud.google.com/apt cloud-sdk-bookworm main'

debian_sources="Types: deb
# http://snapshot.debian.org/archive/debian/20250520T000000Z
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: $keyring

Types: deb
# http://snapshot.debian.org/archive/debian-security/20250520T000000Z
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: $keyring

Types: deb
URIs: http://deb.debian.org/debian
Suites: bookworm-proposed-updates
Components: main
Enabled: no"

backports_sources='types: deb deb-src
uris: https://mirrors.dotsrc.org/debian
suites: bookworm-backports
components: main contrib
signed-by:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 mDMEZKAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA
 -----END PGP PUBLIC KEY BLOCK-----'

nodesource_sources='Types: deb
URIs: https://deb.nodesource.com/node_20.x
Suites: nodistro
Components: main
Architectures: amd64
Signed-By: /usr/share/keyrings/nodesource.gpg'

failures=0

# check NAME EXPECTED FILE=VARIABLE...: writes each VARIABLE's text to FILE
# under a fresh etc/apt and compares the lines made from it with EXPECTED.
check() {
  local name=$1 expected=$2
  shift 2
  local etc="$scratch/${name// /_}/etc/apt" spec text actual
  mkdir -p "$etc/sources.list.d"
  for spec; do
    text=${spec#*=}
    printf '%s\n' "${!text}" >"$etc/${spec%%=*}"
  done
  actual=$(debian_src_lines -o "Dir::Etc=$etc")
  if [[ "$actual" != "$expected" ]]; then
    printf 'FAIL %s\n--- expected\n%s\n--- actual\n%s\n' "$name" "$expected" "$actual"
    failures=$((failures + 1))
  fi
}

check "one-line sources.list of the installer" \
  "deb-src http://deb.debian.org/debian bookworm main non-free-firmware
deb-src http://security.debian.org/debian-security bookworm-security main non-free-firmware
deb-src http://deb.debian.org/debian bookworm-updates main non-free-firmware" \
  sources.list=installer_list sources.list.d/docker.list=docker_list

check "one-line with a CD-ROM, mirrors and options" \
  "deb-src [signed-by=$keyring] http://ftp.dk.debian.org/debian bookworm main contrib non-free
deb-src https://mirrors.dotsrc.org/debian bookworm-updates main" \
  sources.list=dvd_list sources.list.d/google-cloud-sdk.list=google_list

check "deb822 only" \
  "deb-src https://mirrors.dotsrc.org/debian bookworm-backports main contrib
deb-src [signed-by=$keyring] http://deb.debian.org/debian bookworm main
deb-src [signed-by=$keyring] http://deb.debian.org/debian bookworm-updates main
deb-src [signed-by=$keyring] http://deb.debian.org/debian-security bookworm-security main" \
  sources.list.d/debian.sources=debian_sources sources.list.d/backports.sources=backports_sources \
  sources.list.d/nodesource.sources=nodesource_sources \
  sources.list.d/old.sources.disabled=backports_sources

check "both, naming the same archive" \
  "deb-src [signed-by=$keyring] http://deb.debian.org/debian bookworm main non-free-firmware
deb-src http://security.debian.org/debian-security bookworm-security main non-free-firmware
deb-src [signed-by=$keyring] http://deb.debian.org/debian bookworm-updates main non-free-firmware
deb-src [signed-by=$keyring] http://deb.debian.org/debian-security bookworm-security main" \
  sources.list=installer_list sources.list.d/debian.sources=debian_sources \
  sources.list.d/nodesource.sources=nodesource_sources

check "no Debian archive" "" \
  sources.list=google_list sources.list.d/docker.list=docker_list

# With no Debian archive the fetch stops before it reaches the network, and
# says why. APT_CONFIG points apt-config at the same scratch root.
mkdir -p "$scratch/no_Debian_archive/etc/apt/apt.conf.d"
printf 'Dir::Etc "%s";\n' "$scratch/no_Debian_archive/etc/apt" >"$scratch/apt.conf"
if message=$(APT_CONFIG="$scratch/apt.conf" debian_source sqlite3 "$scratch/fetch" 2>&1); then
  echo "FAIL the fetch went on without a Debian archive"
  failures=$((failures + 1))
elif [[ "$message" != "No Debian archive found in "* ]]; then
  printf 'FAIL the fetch without a Debian archive said: %s\n' "$message"
  failures=$((failures + 1))
fi

((failures == 0))
