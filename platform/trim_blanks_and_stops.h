// The system's error texts end in a full stop and a line break, which the
// error box adds or leaves out by its own rule.
#pragma once

#include <string>

namespace pelrax::platform {

inline std::string TrimTrailingBlanksAndStops(std::string text) {
  while (!text.empty() && (static_cast<unsigned char>(text.back()) <= ' ' || text.back() == '.')) {
    text.pop_back();
  }
  return text;
}

}  // namespace pelrax::platform
