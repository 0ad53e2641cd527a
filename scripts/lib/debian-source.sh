# Sourced by the build scripts. debian_source PACKAGE DIR unpacks the source
# package of the Debian archive that this machine already uses into DIR,
# through a private apt list so that the system's apt set-up stays as it is.
debian_source() {
  local package=$1 into=$2
  local apt_dir="$into/apt"
  mkdir -p "$apt_dir/lists/partial"
  local sources
  sources=$(grep -h -v '^#' /etc/apt/sources.list.d/*.sources 2>/dev/null |
    sed 's/^Types: deb$/Types: deb-src/' || true)
  if [[ -z "$sources" ]]; then
    echo "No Debian archive found in /etc/apt/sources.list.d" >&2
    return 1
  fi
  printf '%s\n' "$sources" >"$apt_dir/debian-src.sources"
  : >"$apt_dir/none.list"
  local apt_options=(-o "Dir::Etc::sourcelist=$apt_dir/none.list"
    -o "Dir::Etc::sourceparts=$apt_dir"
    -o "Dir::State::Lists=$apt_dir/lists" -o "APT::Sandbox::User=root")
  apt-get "${apt_options[@]}" update -qq
  (cd "$into" && apt-get "${apt_options[@]}" source -qq "$package" >/dev/null)
}
