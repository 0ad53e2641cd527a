// The bytes of one field of a line that cleaning acts on, one bit per byte,
// found a chunk at a time: cleaning then works on the bits, with no second
// look at the bytes and no test per byte.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "setupfile/byte_chunk.h"

namespace pelrax {

// One bit per byte of a text of at most 64 * Words bytes: bit i of word
// i / 64 stands for byte i. One word holds the commonest fields, a key and
// most values, and its steps compile to a few instructions.
template <std::size_t Words>
class ByteMarks {
 public:
  static constexpr std::size_t kBytes = 64 * Words;

  // The bits of a chunk at at: bit i for byte at + i. Bits that are set
  // already stay, so that chunks may overlap.
  void AddChunk(std::uint32_t bits, std::size_t at) {
    const std::size_t shift = at % 64;
    words_[WordOf(at)] |= std::uint64_t{bits} << shift;
    if constexpr (Words > 1) {
      // Bits of up to 32 bytes that reach into the next word.
      if (shift > 64 - 32 && at / 64 + 1 < Words) words_[at / 64 + 1] |= bits >> (64 - shift);
    }
  }

  bool None() const {
    std::uint64_t any = 0;
    for (const std::uint64_t word : words_) any |= word;
    return any == 0;
  }

  // The place of the lowest bit and of the highest; the marks hold a bit.
  std::size_t First() const {
    std::size_t word = 0;
    if constexpr (Words > 1) {
      while (words_[word] == 0) ++word;
    }
    return word * 64 + static_cast<std::size_t>(std::countr_zero(words_[word]));
  }
  std::size_t Last() const {
    std::size_t word = Words - 1;
    if constexpr (Words > 1) {
      while (words_[word] == 0) --word;
    }
    return word * 64 + static_cast<std::size_t>(std::bit_width(words_[word])) - 1;
  }

  // The lowest count bits alone. In one word, taken count times whether a bit
  // is left or not, so that the steps need no test.
  ByteMarks Lowest(int count) const {
    ByteMarks lowest;
    if constexpr (Words == 1) {
      std::uint64_t left = words_[0];
      for (int taken = 0; taken < count; ++taken) {
        lowest.words_[0] |= left & (0 - left);
        left &= left - 1;
      }
    } else {
      for (std::size_t word = 0; word < Words && count > 0; ++word) {
        for (std::uint64_t left = words_[word]; left != 0 && count > 0; left &= left - 1) {
          lowest.words_[word] |= left & (0 - left);
          --count;
        }
      }
    }
    return lowest;
  }

  ByteMarks operator|(const ByteMarks& other) const { return Combined(other, false); }
  // The bits of these marks that other lacks.
  ByteMarks Without(const ByteMarks& other) const { return Combined(other, true); }

  // Whether a bit lies from first to last.
  bool AnyBetween(std::size_t first, std::size_t last) const {
    for (std::size_t word = WordOf(first); word <= WordOf(last); ++word) {
      if (WordBetween(word, first, last) != 0) return true;
    }
    return false;
  }

  // Calls take with the place of every bit from first to last, in order.
  template <typename Take>
  void EachBetween(std::size_t first, std::size_t last, Take take) const {
    for (std::size_t word = WordOf(first); word <= WordOf(last); ++word) {
      for (std::uint64_t left = WordBetween(word, first, last); left != 0; left &= left - 1) {
        take(word * 64 + static_cast<std::size_t>(std::countr_zero(left)));
      }
    }
  }

 private:
  // The word of a place; with one word, known without a look, so that the
  // marks can stay in a register.
  static constexpr std::size_t WordOf(std::size_t place) { return Words == 1 ? 0 : place / 64; }

  // The bits of a word that lie from first to last.
  std::uint64_t WordBetween(std::size_t word, std::size_t first, std::size_t last) const {
    std::uint64_t bits = words_[word];
    if (word == WordOf(first)) bits &= ~std::uint64_t{0} << (first % 64);
    if (word == WordOf(last)) bits &= ~std::uint64_t{0} >> (63 - last % 64);
    return bits;
  }

  ByteMarks Combined(const ByteMarks& other, bool without) const {
    ByteMarks combined;
    for (std::size_t word = 0; word < words_.size(); ++word) {
      combined.words_[word] =
          without ? words_[word] & ~other.words_[word] : words_[word] | other.words_[word];
    }
    return combined;
  }

  std::array<std::uint64_t, Words> words_{};
};

// The bytes of a field that cleaning acts on: those above 32, which trimming
// keeps, and the double quotes, commas and colons, of which it deletes the
// first ones.
template <std::size_t Words>
struct FieldMarks {
  ByteMarks<Words> kept;
  ByteMarks<Words> quotes;
  ByteMarks<Words> commas;
  ByteMarks<Words> colons;

  void AddChunk(const ByteChunk& chunk, std::size_t at) {
    kept.AddChunk(chunk.NonBlanks(), at);
    quotes.AddChunk(chunk.Equal('"'), at);
    commas.AddChunk(chunk.Equal(','), at);
    colons.AddChunk(chunk.Equal(':'), at);
  }
};

// Copies a text shorter than a chunk in two pieces of a fixed size, which may
// overlap, rather than byte by byte: short values such as J or a number are
// the commonest.
inline void CopyShortText(char* to, std::string_view text) {
  const char* from = text.data();
  const std::size_t size = text.size();
  if (size >= 8) {
    std::memcpy(to, from, 8);
    std::memcpy(to + size - 8, from + size - 8, 8);
  } else if (size >= 4) {
    std::memcpy(to, from, 4);
    std::memcpy(to + size - 4, from + size - 4, 4);
  } else if (size > 0) {
    to[0] = from[0];
    to[size / 2] = from[size / 2];
    to[size - 1] = from[size - 1];
  }
}

// The marks of a text of at most 64 * Words bytes. Chunks are read inside the
// text only; a text shorter than a chunk is first copied into one, filled up
// with blanks.
// Inlined, so that the marks of the one-word case stay in registers.
template <std::size_t Words>
[[gnu::always_inline]] inline FieldMarks<Words> MarksOf(std::string_view text) {
  FieldMarks<Words> marks;
  if (text.size() < ByteChunk::kSize) {
    std::array<char, ByteChunk::kSize> padded;
    padded.fill(' ');
    CopyShortText(padded.data(), text);
    marks.AddChunk(ByteChunk(padded.data()), 0);
    return marks;
  }
  // The last chunk ends with the text and may overlap the one before.
  for (std::size_t at = 0; at + ByteChunk::kSize < text.size(); at += ByteChunk::kSize) {
    marks.AddChunk(ByteChunk(text.data() + at), at);
  }
  const std::size_t last = text.size() - ByteChunk::kSize;
  marks.AddChunk(ByteChunk(text.data() + last), last);
  return marks;
}

}  // namespace pelrax
