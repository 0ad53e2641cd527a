#include "setupfile/line_fields.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "setupfile/byte_chunk.h"
#include "setupfile/byte_scan.h"
#include "setupfile/text_trim.h"
#include "text/ansi_text.h"

namespace pelrax {
namespace {

// The characters that cleaning deletes from a trimmed text: its first three
// double quotes, its first comma and its first colon. Deleting quotes moves
// no comma or colon out of first place, so one pass finds them all, in
// ascending order.
class Deletions {
 public:
  // Adds the character at place if cleaning deletes it; true once all five
  // are found.
  bool Take(char c, std::size_t place) {
    if (c == '"') {
      if (quotes_ == 3) return false;
      ++quotes_;
    } else if (c == ',' || c == ':') {
      bool& seen = c == ',' ? comma_ : colon_;
      if (std::exchange(seen, true)) return false;
    } else {
      return false;
    }
    at[count++] = place;
    return count == at.size();
  }

  std::array<std::size_t, 5> at{};
  std::size_t count = 0;

 private:
  int quotes_ = 0;
  bool comma_ = false;
  bool colon_ = false;
};

bool IsCleanedOut(char c) {
  return c == '"' || c == ',' || c == ':';
}

// The double quotes, commas and colons of a chunk.
std::uint32_t CleanedOut(const ByteChunk& chunk) {
  return chunk.Equal('"') | chunk.Equal(',') | chunk.Equal(':');
}

std::uint32_t BitsBelow(std::size_t place) {
  return (std::uint32_t{1} << place) - 1;
}

// The texts below are taken a chunk at a time, as every line's key is
// cleaned; a text whose size is no multiple of a chunk ends with its last
// chunk, less the bytes seen already. A text shorter than a chunk is taken
// byte by byte.

bool HoldsNoneCleanedOut(std::string_view text) {
  if (text.size() < ByteChunk::kSize) return std::none_of(text.begin(), text.end(), IsCleanedOut);
  std::uint32_t found = 0;
  for (std::size_t at = 0; at + ByteChunk::kSize < text.size(); at += ByteChunk::kSize) {
    found |= CleanedOut(ByteChunk(text.data() + at));
  }
  return (found | CleanedOut(ByteChunk(text.data() + text.size() - ByteChunk::kSize))) == 0;
}

Deletions FindDeletions(std::string_view text) {
  Deletions deletions;
  if (text.size() < ByteChunk::kSize) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (deletions.Take(text[i], i)) break;
    }
    return deletions;
  }
  for (std::size_t i = 0; i < text.size(); i += ByteChunk::kSize) {
    const std::size_t at = std::min(i, text.size() - ByteChunk::kSize);
    const std::uint32_t found = CleanedOut(ByteChunk(text.data() + at)) & ~BitsBelow(i - at);
    for (std::uint32_t left = found; left != 0; left &= left - 1) {
      const std::size_t place = at + static_cast<std::size_t>(std::countr_zero(left));
      if (deletions.Take(text[place], place)) return deletions;
    }
  }
  return deletions;
}

// TrimBlanks, with the end found a chunk at a time: the writer pads every key
// with blanks to line the values up.
std::string_view TrimmedByChunks(std::string_view text) {
  std::size_t end = text.size();
  for (; end >= ByteChunk::kSize; end -= ByteChunk::kSize) {
    if (const std::uint32_t kept = ByteChunk(text.data() + end - ByteChunk::kSize).NonBlanks()) {
      end -= ByteChunk::kSize - static_cast<std::size_t>(std::bit_width(kept));
      break;
    }
  }
  return TrimBlanks(text.substr(0, end));
}

// The text without the deleted characters. Where they all stand at the ends,
// that is a narrower view; otherwise the pieces between them are copied into
// scratch.
std::string_view Delete(std::string_view text, const Deletions& deletions, FieldScratch& scratch) {
  std::size_t front = 0;
  while (front < deletions.count && deletions.at[front] == front) ++front;
  std::size_t back = 0;
  while (back < deletions.count - front &&
         deletions.at[deletions.count - 1 - back] == text.size() - 1 - back) {
    ++back;
  }
  if (front + back == deletions.count) return text.substr(front, text.size() - front - back);
  std::size_t length = 0;
  std::size_t pieceStart = 0;
  for (std::size_t i = 0; i <= deletions.count; ++i) {
    const std::size_t pieceEnd = i < deletions.count ? deletions.at[i] : text.size();
    std::memcpy(scratch.data() + length, text.data() + pieceStart, pieceEnd - pieceStart);
    length += pieceEnd - pieceStart;
    pieceStart = pieceEnd + 1;
  }
  return std::string_view(scratch.data(), length);
}

}  // namespace

std::string_view DecodeLine(std::string_view utf8Line, std::string& storage) {
  if (!HoldsByteAbove127(utf8Line)) return utf8Line;
  return DecodeNonAsciiLine(utf8Line, storage);
}

std::string_view DecodeNonAsciiLine(std::string_view utf8Line, std::string& storage) {
  storage.clear();
  AppendUtf8AsAnsi(storage, utf8Line);
  return storage;
}

LineFields SplitAtFirstColon(std::string_view line) {
  return SplitAtColon(line, line.find(':'));
}

std::string_view CleanField(std::string_view text, FieldScratch& scratch) {
  if (text.size() > scratch.size()) {
    throw std::length_error("A field of a setup file line is longer than a line can be");
  }
  text = TrimmedByChunks(text);
  // The commonest field, a quoted text: only its two quotes go.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    const std::string_view quoted = text.substr(1, text.size() - 2);
    if (HoldsNoneCleanedOut(quoted)) return TrimBlanks(quoted);
  }
  return TrimBlanks(Delete(text, FindDeletions(text), scratch));
}

std::string_view TextBetweenQuotes(std::string_view rawValue) {
  std::string_view text = TrimBlanks(rawValue);
  if (text.ends_with(',')) text = TrimBlanks(text.substr(0, text.size() - 1));
  if (!text.starts_with('"')) return text;
  text.remove_prefix(1);
  if (text.ends_with('"')) text.remove_suffix(1);
  return text;
}

}  // namespace pelrax
