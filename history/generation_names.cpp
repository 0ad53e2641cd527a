/*
 * Builds the names of generation files and reads the number back out of them. GenerationNumberOf
 * accepts the shape that GenerationStem writes, so the format there and kTimePattern must change
 * together.
 */
#include "history/generation_names.h"

#include <array>
#include <cstdio>

namespace pelrax {
namespace {

constexpr std::size_t kNumberDigits = 6;
// "_YYYY-MM-DD_HH-MM-SS"
constexpr std::string_view kTimePattern = "_0000-00-00_00-00-00";

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Whether text has the time's digits and marks where the pattern has them.
bool MatchesTimePattern(std::string_view text) {
  if (text.size() != kTimePattern.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only the shape counts: "_2027-99-99_00-00-00" matches too.
    if (kTimePattern[i] == '0' ? !IsDigit(text[i]) : text[i] != kTimePattern[i]) return false;
  }
  return true;
}

}  // namespace

std::string GenerationStem(std::uint64_t number, const std::tm& time) {
  std::array<char, 96> text{};
  // The width is a minimum: 42 becomes 000042, and a seven-digit number is written whole.
  std::snprintf(text.data(), text.size(), "%0*llu_%04d-%02d-%02d_%02d-%02d-%02d",
                static_cast<int>(kNumberDigits), static_cast<unsigned long long>(number),
                time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min,
                time.tm_sec);
  return text.data();
}

std::optional<std::uint64_t> GenerationNumberOf(std::string_view name) {
  if (!name.ends_with(kGenerationBytesEnding)) return std::nullopt;
  name.remove_suffix(kGenerationBytesEnding.size());
  // For "000042_2027-01-03_14-28-22" this stops at 6, and the 20 characters from the underscore on
  // are held against the pattern.
  std::size_t digits = 0;
  while (digits < name.size() && IsDigit(name[digits])) ++digits;
  // Six digits or more: the number outgrows its width after a million saves.
  if (digits < kNumberDigits || digits > 18 || !MatchesTimePattern(name.substr(digits))) {
    return std::nullopt;
  }
  // At most 18 digits get here, so the sum stays below 10^18 and cannot overflow 64 bits.
  std::uint64_t number = 0;
  for (std::size_t i = 0; i < digits; ++i) number = number * 10 + (name[i] - '0');
  return number;
}

std::string ShownTime(const std::tm& time) {
  std::array<char, 80> text{};
  std::snprintf(text.data(), text.size(), "%04d-%02d-%02d %02d:%02d:%02d", time.tm_year + 1900,
                time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec);
  return text.data();
}

}  // namespace pelrax
