// Tests over all bytes of a line, eight bytes at a time: the reader runs them
// on every line of the file, so they must cost little more than reading it.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace pelrax {
namespace byte_scan {

inline constexpr std::uint64_t kOnes = 0x0101010101010101u;
inline constexpr std::uint64_t kHighBits = 0x8080808080808080u;

inline std::uint64_t LoadWord(const char* bytes) {
  std::uint64_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// Non-zero exactly when some byte of word is zero.
inline std::uint64_t ZeroByteMarks(std::uint64_t word) {
  return (word - kOnes) & ~word & kHighBits;
}

}  // namespace byte_scan

// Whether some byte has its high bit set, that is, the text is not plain ASCII.
inline bool HoldsByteAbove127(std::string_view bytes) {
  std::uint64_t seen = 0;
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) seen |= byte_scan::LoadWord(bytes.data() + i);
  for (; i < bytes.size(); ++i) seen |= static_cast<unsigned char>(bytes[i]);
  return (seen & byte_scan::kHighBits) != 0;
}

// Whether some byte equals a or b.
inline bool HoldsEitherByte(std::string_view bytes, char a, char b) {
  const std::uint64_t allA = byte_scan::kOnes * static_cast<unsigned char>(a);
  const std::uint64_t allB = byte_scan::kOnes * static_cast<unsigned char>(b);
  std::uint64_t marks = 0;
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    const std::uint64_t word = byte_scan::LoadWord(bytes.data() + i);
    marks |= byte_scan::ZeroByteMarks(word ^ allA) | byte_scan::ZeroByteMarks(word ^ allB);
  }
  for (; i < bytes.size(); ++i) {
    if (bytes[i] == a || bytes[i] == b) return true;
  }
  return marks != 0;
}

}  // namespace pelrax
