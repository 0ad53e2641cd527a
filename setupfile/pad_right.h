// The key field's padding in the setup file's lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pelrax {

// Trims every character of code 32 or less from both ends of text, then
// appends fill until the result is length characters long; never cuts.
std::string PadRight(std::string_view text, char fill, std::uint8_t length);

}  // namespace pelrax
