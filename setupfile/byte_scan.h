// Tests over all bytes of a line, eight bytes at a time: the reader runs them
// on every line of the file, so they must cost little more than reading it.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace pelrax {
namespace byte_scan {

// Byte i of a word is the i-th byte in memory.
static_assert(std::endian::native == std::endian::little, "the first byte is the lowest");

inline constexpr std::size_t kWordBytes = sizeof(std::uint64_t);
inline constexpr std::uint64_t kOnes = 0x0101010101010101u;
inline constexpr std::uint64_t kHighBits = 0x8080808080808080u;

inline std::uint64_t LoadWord(const char* bytes) {
  std::uint64_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// Non-zero exactly when some byte of word is zero. The lowest mark is exact;
// a false one stands only above a true one.
inline std::uint64_t ZeroByteMarks(std::uint64_t word) {
  return (word - kOnes) & ~word & kHighBits;
}

// Marks the control characters, the bytes below 32, as ZeroByteMarks marks
// zeros: the lowest mark is exact, a false one stands only above a true one.
inline std::uint64_t ControlByteMarks(std::uint64_t word) {
  return (word - kOnes * 0x20) & ~word & kHighBits;
}

// Marks exactly the bytes above 32, those that trimming keeps.
inline std::uint64_t NonBlankMarks(std::uint64_t word) {
  return (((word & ~kHighBits) + kOnes * (0x80 - 0x21)) | word) & kHighBits;
}

// The place in word of the byte of a mark, the first byte being the lowest.
inline std::size_t MarkedByte(std::uint64_t marks) {
  return static_cast<std::size_t>(std::countr_zero(marks)) / 8;
}

// The bytes of a word below place, which is less than 8, as a mask.
inline std::uint64_t BytesBelow(std::size_t place) {
  return (std::uint64_t{1} << (8 * place)) - 1;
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

}  // namespace pelrax
