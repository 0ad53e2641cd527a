# Fetches and unpacks a Debian source package.
#
# Sourced by the build scripts. debian_source PACKAGE DIR unpacks the source
# package of the Debian archive that this machine already uses into DIR,
# through a private apt list so that the system's apt set-up stays as it is.

# Prints one "deb-src" line for each Debian archive entry of the apt sources:
# the one-line sources.list and the *.list and *.sources files of
# sources.list.d, found through apt-config, so that APT_OPTIONS such as
# "-o Dir::Etc=ROOT/etc/apt" point it at another configuration.
#   debian_src_lines [APT_OPTION...]
#
# Only the Debian archive counts: a host under debian.org, or a mirror whose
# path ends in /debian or /debian-security, with Debian's own components.
# That leaves out other vendors' repositories, whatever their file is called
# (Docker's .../linux/debian has the component "stable"), and CD-ROM entries.
# Entries for the same archive and suite become one line, since apt refuses
# one source with two different Signed-By values. A Signed-By that is not a
# keyring file (an inline key) is left out: Debian's keys are also in
# trusted.gpg.d.
debian_src_lines() {
  local list parts
  eval "$(apt-config "$@" shell list Dir::Etc::sourcelist/f parts Dir::Etc::sourceparts/d)"
  local files=()
  [[ -f $list ]] && files+=("$list")
  local file
  for file in "$parts"*; do
    [[ -f $file && ($file == *.list || $file == *.sources) ]] && files+=("$file")
  done
  ((${#files[@]})) || return 0
  awk -f "$(dirname "${BASH_SOURCE[0]}")/debian-src-lines.awk" "${files[@]}"
}

debian_source() {
  local package=$1 into=$2
  local apt_dir="$into/apt"
  mkdir -p "$apt_dir/lists/partial"
  debian_src_lines >"$apt_dir/debian-src.list"
  if [[ ! -s "$apt_dir/debian-src.list" ]]; then
    echo "No Debian archive found in /etc/apt/sources.list or /etc/apt/sources.list.d" >&2
    return 1
  fi
  local apt_options=(-o "Dir::Etc::sourcelist=$apt_dir/debian-src.list"
    -o "Dir::Etc::sourceparts=/dev/null"
    -o "Dir::State::Lists=$apt_dir/lists" -o "APT::Sandbox::User=root")
  apt-get "${apt_options[@]}" update -qq
  (cd "$into" && apt-get "${apt_options[@]}" source -qq "$package" >/dev/null)
}
