/*
 * Expands numbered places while copying the text left to right, so inserted values are not
 * scanned.
 */
#include "text/fill_in.h"

namespace pelrax {

std::string FillIn(std::string_view text, std::initializer_list<std::string_view> values) {
  std::string filled;
  filled.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const auto index = static_cast<std::size_t>(text[i + 1] - '1');
      if (index < values.size()) {
        filled += *(values.begin() + index);
        // Steps onto the digit, and the loop steps past it: "%12" gives the first value, then "2".
        ++i;
        continue;
      }
    }
    filled += text[i];
  }
  return filled;
}

}  // namespace pelrax
