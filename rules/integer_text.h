// Integer texts of the numeric rules, in both directions.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pelrax {

// A text that the numeric rules cannot read as an integer.
class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads an integer text: leading spaces, at most one sign, then decimal
// digits within the signed 32-bit range, or one to eight hexadecimal digits
// after "$", "x", "X", "0x" or "0X" taken as a 32-bit two's-complement value;
// nothing after the last digit. Anything else, the empty text included, raises
// ConversionError "'<text>' is not a valid integer value" (the text as UTF-8).
std::int32_t IntegerFromText(std::string_view ansiText);

// Plain decimal: "-" for a negative value, no "+", no leading zeros, no blanks.
std::string PlainDecimal(std::int32_t value);

}  // namespace pelrax
