// Letter case ignored for A to Z only, as the table's NOCASE index does; every
// key in use is plain ASCII.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace pelrax {

inline unsigned char FoldAsciiCase(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte >= 'a' && byte <= 'z') ? static_cast<unsigned char>(byte - 'a' + 'A') : byte;
}

// Upper-cases a to z and nothing else: æ, ø and å stay as they are.
inline std::string UpperCasedAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(FoldAsciiCase(c));
  return upper;
}

inline int CompareIgnoringCase(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const unsigned char x = FoldAsciiCase(a[i]);
    const unsigned char y = FoldAsciiCase(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

// Orders texts as CompareIgnoringCase does: for a map of keys found
// whatever their letter case, without a copy of each key.
struct LessIgnoringCase {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const {
    return CompareIgnoringCase(a, b) < 0;
  }
};

}  // namespace pelrax
