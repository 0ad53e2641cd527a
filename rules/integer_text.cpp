#include "rules/integer_text.h"

#include <optional>

#include "text/ansi_text.h"

namespace pelrax {
namespace {

constexpr std::size_t kMaxHexDigits = 8;

std::optional<unsigned> DigitValue(char c, unsigned base) {
  unsigned value = 0;
  if (c >= '0' && c <= '9') {
    value = static_cast<unsigned>(c - '0');
  } else if (c >= 'a' && c <= 'f') {
    value = static_cast<unsigned>(c - 'a' + 10);
  } else if (c >= 'A' && c <= 'F') {
    value = static_cast<unsigned>(c - 'A' + 10);
  } else {
    return std::nullopt;
  }
  if (value >= base) return std::nullopt;
  return value;
}

// The length of the hexadecimal prefix at the start of text, 0 if none.
std::size_t HexPrefixLength(std::string_view text) {
  if (text.starts_with("0x") || text.starts_with("0X")) return 2;
  if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) return 1;
  return 0;
}

// Hexadecimal digits as the 32 bits of a two's-complement value.
std::optional<std::uint32_t> HexBits(std::string_view digits) {
  if (digits.empty() || digits.size() > kMaxHexDigits) return std::nullopt;
  std::uint32_t bits = 0;
  for (const char c : digits) {
    const auto digit = DigitValue(c, 16);
    if (!digit) return std::nullopt;
    bits = (bits << 4) | *digit;
  }
  return bits;
}

// The magnitude of decimal digits, as long as it stays within reach of the
// signed 32-bit range (2^31 for a negative value).
std::optional<std::uint32_t> DecimalMagnitude(std::string_view digits, bool negative) {
  if (digits.empty()) return std::nullopt;
  const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
  std::uint64_t magnitude = 0;
  for (const char c : digits) {
    const auto digit = DigitValue(c, 10);
    if (!digit) return std::nullopt;
    magnitude = magnitude * 10 + *digit;
    if (magnitude > limit) return std::nullopt;
  }
  return static_cast<std::uint32_t>(magnitude);
}

std::optional<std::int32_t> ReadInteger(std::string_view text) {
  const std::size_t firstNonBlank = text.find_first_not_of(' ');
  if (firstNonBlank == std::string_view::npos) return std::nullopt;
  text.remove_prefix(firstNonBlank);

  bool negative = false;
  if (text.starts_with('+') || text.starts_with('-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }

  std::optional<std::uint32_t> bits;
  if (const std::size_t prefix = HexPrefixLength(text); prefix != 0) {
    bits = HexBits(text.substr(prefix));
  } else {
    bits = DecimalMagnitude(text, negative);
  }
  if (!bits) return std::nullopt;
  // Negating in unsigned arithmetic wraps as two's complement does: -$80000000
  // stays the lowest value, -$FFFFFFFF is 1.
  const std::uint32_t result = negative ? 0u - *bits : *bits;
  return static_cast<std::int32_t>(result);
}

}  // namespace

std::int32_t IntegerFromText(std::string_view ansiText) {
  if (const auto value = ReadInteger(ansiText)) return *value;
  throw ConversionError("'" + AnsiToUtf8(ansiText) + "' is not a valid integer value");
}

std::string PlainDecimal(std::int32_t value) {
  return std::to_string(value);
}

}  // namespace pelrax
