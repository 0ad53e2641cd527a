// Sixteen bytes at a time, with one bit per byte for each kind of byte the
// reader looks for: bit i stands for byte i. The reader runs these over every
// line of the file, so they must cost little more than reading it. SSE2 does
// a test in a few steps where the compiler targets it, as it does on every
// x86-64; elsewhere two 64-bit words do the same, a few steps more.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// PELRAX_PORTABLE_CHUNKS builds the portable chunk on x86 too, to test the
// reader on it.
#if defined(__SSE2__) && !defined(PELRAX_PORTABLE_CHUNKS)
#define PELRAX_SSE2_CHUNKS 1
#include <emmintrin.h>
#endif

namespace pelrax {

// The portable chunk: each test marks the high bit of every byte it finds in
// a word, exactly, and the marks are then gathered into one bit per byte.
class WordPairChunk {
 public:
  static constexpr std::size_t kSize = 16;
  static_assert(std::endian::native == std::endian::little, "byte i is the i-th lowest of a word");

  explicit WordPairChunk(const char* bytes) {
    std::memcpy(&low_, bytes, sizeof low_);
    std::memcpy(&high_, bytes + sizeof low_, sizeof high_);
  }

  std::uint32_t Equal(char c) const {
    const std::uint64_t all = kOnes * static_cast<unsigned char>(c);
    return Bits(ZeroMarks(low_ ^ all), ZeroMarks(high_ ^ all));
  }
  // The control characters, bytes below 32.
  std::uint32_t Controls() const { return Bits(BelowMarks(low_, 0x20), BelowMarks(high_, 0x20)); }
  // The bytes above 32, those that trimming keeps.
  std::uint32_t NonBlanks() const {
    return Bits(~BelowMarks(low_, 0x21) & kHighBits, ~BelowMarks(high_, 0x21) & kHighBits);
  }
  // The bytes above 127.
  std::uint32_t High() const { return Bits(low_ & kHighBits, high_ & kHighBits); }

 private:
  static constexpr std::uint64_t kOnes = 0x0101010101010101u;
  static constexpr std::uint64_t kHighBits = 0x8080808080808080u;

  // Bytes below limit (at most 128): the low seven bits plus 128 - limit
  // carry into the high bit exactly when they reach limit, and no further.
  static std::uint64_t BelowMarks(std::uint64_t word, unsigned limit) {
    return ~(((word & ~kHighBits) + kOnes * (0x80 - limit)) | word) & kHighBits;
  }
  static std::uint64_t ZeroMarks(std::uint64_t word) { return BelowMarks(word, 1); }
  // The high bit of each byte of both words, in order; the multiplication
  // moves bit 8i + 7 to bit 56 + i without carries.
  static std::uint32_t Bits(std::uint64_t lowMarks, std::uint64_t highMarks) {
    constexpr std::uint64_t kGather = 0x0002040810204081u;
    return static_cast<std::uint32_t>((lowMarks * kGather) >> 56) |
           static_cast<std::uint32_t>((highMarks * kGather) >> 56) << 8;
  }

  std::uint64_t low_ = 0;
  std::uint64_t high_ = 0;
};

#if defined(PELRAX_SSE2_CHUNKS)
class Sse2Chunk {
 public:
  static constexpr std::size_t kSize = 16;

  explicit Sse2Chunk(const char* bytes)
      : bytes_(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes))) {}

  std::uint32_t Equal(char c) const { return Bits(_mm_cmpeq_epi8(bytes_, _mm_set1_epi8(c))); }
  std::uint32_t Controls() const { return AtMost(0x1F); }
  std::uint32_t NonBlanks() const { return ~AtMost(0x20) & 0xFFFFu; }
  std::uint32_t High() const { return Bits(bytes_); }

 private:
  static std::uint32_t Bits(__m128i marks) {
    return static_cast<std::uint32_t>(_mm_movemask_epi8(marks));
  }
  // Bytes at most limit: nothing is left when limit is taken away, saturating.
  std::uint32_t AtMost(char limit) const {
    return Bits(_mm_cmpeq_epi8(_mm_subs_epu8(bytes_, _mm_set1_epi8(limit)), _mm_setzero_si128()));
  }

  __m128i bytes_;
};

using ByteChunk = Sse2Chunk;
#else
using ByteChunk = WordPairChunk;
#endif

}  // namespace pelrax
