// Whether a line is plain ASCII, eight bytes at a time: the reader asks it of
// every line it copies or decodes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace pelrax {
namespace byte_scan {

inline constexpr std::uint64_t kHighBits = 0x8080808080808080u;

inline std::uint64_t LoadWord(const char* bytes) {
  std::uint64_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  return word;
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
