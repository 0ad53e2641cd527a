# Makes deb-src lines from apt's source files.
#
# Turns apt source files, one-line (*.list, sources.list) or deb822
# (*.sources), into "deb-src" lines for the Debian archive. Which entries
# count, and why, is told at debian_src_lines in debian-source.sh.

BEGIN {
  split("main contrib non-free non-free-firmware", names, " ")
  for (i in names) debian_component[names[i]]
}

FNR == 1 {
  end_stanza()
  deb822 = FILENAME ~ /\.sources$/
}

!deb822 {
  one_line_entry($0)
  next
}

# deb822: a blank line ends a stanza, "#" starts a comment, and a line that
# starts with a blank continues the field before it.
/^[ \t]*$/ { end_stanza(); next }
/^#/ { next }
/^[ \t]/ {
  if (field != "") value[field] = value[field] "\n" $0
  next
}
{
  colon = index($0, ":")
  field = tolower(substr($0, 1, colon - 1))
  value[field] = substr($0, colon + 1)
}

END {
  end_stanza()
  for (i = 1; i <= count; i++) {
    key = order[i]
    split(key, uri_suite, " ")
    line = "deb-src"
    if (signed_by[key] != "") line = line " [signed-by=" signed_by[key] "]"
    print line " " uri_suite[1] " " uri_suite[2] components[key]
  }
}

function end_stanza(    types, n, m, uris, suites, u, s, keyring) {
  if ("types" in value && tolower(trim(value["enabled"])) != "no") {
    types = " " trim(value["types"]) " "
    if (types ~ / deb(-src)? /) {
      keyring = single_word(value["signed-by"])
      n = split(value["uris"], uris, " ")
      m = split(value["suites"], suites, " ")
      for (u = 1; u <= n; u++)
        for (s = 1; s <= m; s++) add_entry(uris[u], suites[s], value["components"], keyring)
    }
  }
  split("", value)
  field = ""
}

function one_line_entry(line,    options, option_words, words, n, i, keyring, components) {
  sub(/#.*/, "", line)
  options = ""
  if (match(line, /\[[^]]*\]/)) {
    options = substr(line, RSTART + 1, RLENGTH - 2)
    line = substr(line, 1, RSTART - 1) " " substr(line, RSTART + RLENGTH)
  }
  n = split(line, words, " ")
  if (n < 4 || (words[1] != "deb" && words[1] != "deb-src")) return
  keyring = ""
  split(options, option_words, " ")
  for (i in option_words)
    if (tolower(option_words[i]) ~ /^signed-by=/) keyring = substr(option_words[i], 11)
  components = ""
  for (i = 4; i <= n; i++) components = components " " words[i]
  add_entry(words[2], words[3], components, keyring)
}

function add_entry(uri, suite, component_list, keyring,    key, names, n, i, kept) {
  if (!debian_archive(uri)) return
  sub(/\/+$/, "", uri)
  key = uri " " suite
  n = split(component_list, names, " ")
  kept = 0
  for (i = 1; i <= n; i++) {
    if (!(names[i] in debian_component)) continue
    kept = 1
    if ((key, names[i]) in listed) continue
    listed[key, names[i]]
    components[key] = components[key] " " names[i]
  }
  if (!kept) return
  if (!(key in seen)) {
    seen[key]
    order[++count] = key
  }
  if (signed_by[key] == "") signed_by[key] = keyring
}

function debian_archive(uri,    rest, host, path) {
  if (uri !~ /^(https?|ftp):\/\//) return 0
  rest = uri
  sub(/^[a-z]+:\/\//, "", rest)
  host = rest
  sub(/\/.*/, "", host)
  path = substr(rest, length(host) + 1)
  sub(/\/+$/, "", path)
  sub(/^.*@/, "", host)
  sub(/:[0-9]+$/, "", host)
  host = tolower(host)
  return host == "debian.org" || host ~ /\.debian\.org$/ || path ~ /\/debian(-security)?$/
}

# A Signed-By of one word names a keyring (or a key's fingerprint); an
# inline key spans many.
function single_word(text,    words) {
  return split(text, words, " ") == 1 ? words[1] : ""
}

function trim(text) {
  gsub(/^[ \t\n]+|[ \t\n]+$/, "", text)
  return text
}
