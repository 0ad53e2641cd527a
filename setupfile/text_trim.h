#pragma once

#include <string_view>

namespace pelrax {

// Removes every character of code 32 or less from both ends: blanks, tabs,
// line ends and the other control characters.
inline std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  return text;
}

}  // namespace pelrax
