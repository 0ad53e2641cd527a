#include "setupfile/line_fields.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <stdexcept>
#include <utility>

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

// Marks the double quotes, commas and colons of word, with false marks as
// ZeroByteMarks has them: each marked byte is looked at again.
std::uint64_t CleanedOutMarks(std::uint64_t word) {
  using namespace byte_scan;
  return ZeroByteMarks(word ^ (kOnes * '"')) | ZeroByteMarks(word ^ (kOnes * ',')) |
         ZeroByteMarks(word ^ (kOnes * ':'));
}

// Whether text holds no double quote, comma or colon.
bool HoldsNoneCleanedOut(std::string_view text) {
  using namespace byte_scan;
  if (text.size() < kWordBytes) {
    return std::none_of(text.begin(), text.end(),
                        [](char c) { return c == '"' || c == ',' || c == ':'; });
  }
  std::uint64_t marks = 0;
  for (std::size_t i = 0; i + kWordBytes < text.size(); i += kWordBytes) {
    marks |= CleanedOutMarks(LoadWord(text.data() + i));
  }
  return (marks | CleanedOutMarks(LoadWord(text.data() + text.size() - kWordBytes))) == 0;
}

// Eight bytes at a time, as every line's key is cleaned; a text whose size is
// no multiple of eight ends with its last eight bytes, less those seen.
Deletions FindDeletions(std::string_view text) {
  using namespace byte_scan;
  Deletions deletions;
  if (text.size() < kWordBytes) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (deletions.Take(text[i], i)) break;
    }
    return deletions;
  }
  for (std::size_t i = 0; i < text.size(); i += kWordBytes) {
    const std::size_t at = std::min(i, text.size() - kWordBytes);
    const std::uint64_t marks = CleanedOutMarks(LoadWord(text.data() + at)) & ~BytesBelow(i - at);
    for (std::uint64_t left = marks; left != 0; left &= left - 1) {
      const std::size_t place = at + MarkedByte(left);
      if (deletions.Take(text[place], place)) return deletions;
    }
  }
  return deletions;
}

// TrimBlanks, with the end found eight bytes at a time: the writer pads every
// key with blanks to line the values up.
std::string_view TrimmedByWords(std::string_view text) {
  using namespace byte_scan;
  std::size_t end = text.size();
  while (end >= kWordBytes) {
    if (const std::uint64_t kept = NonBlankMarks(LoadWord(text.data() + end - kWordBytes))) {
      end -= static_cast<std::size_t>(std::countl_zero(kept)) / 8;
      break;
    }
    end -= kWordBytes;
  }
  return TrimBlanks(text.substr(0, end));
}

// The text without the deleted characters. Where they all stand at the ends,
// that is a narrower view; otherwise the rest is copied into scratch.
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
  std::size_t next = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (next < deletions.count && deletions.at[next] == i) {
      ++next;
    } else {
      scratch[length++] = text[i];
    }
  }
  return std::string_view(scratch.data(), length);
}

}  // namespace

std::string_view DecodeLine(std::string_view utf8Line, std::string& storage) {
  if (!HoldsByteAbove127(utf8Line)) return utf8Line;
  storage = Utf8ToAnsi(utf8Line);
  return storage;
}

LineFields SplitAtFirstColon(std::string_view line) {
  return SplitAtColon(line, line.find(':'));
}

LineFields SplitAtColon(std::string_view line, std::size_t colon) {
  if (colon == std::string_view::npos) return {std::string_view(), line};
  return {line.substr(0, colon), line.substr(colon + 1)};
}

// Decoding narrows the characters before a colon, which moves it: a decoded
// line is searched again.
LineFields FieldsOf(const ScannedLine& line, std::string& storage) {
  if (line.plainAscii) return SplitAtColon(line.bytes, line.firstColon);
  return SplitAtFirstColon(DecodeLine(line.bytes, storage));
}

std::string_view CleanField(std::string_view text, FieldScratch& scratch) {
  if (text.size() > scratch.size()) {
    throw std::length_error("A field of a setup file line is longer than a line can be");
  }
  text = TrimmedByWords(text);
  // The commonest field, a quoted text: only its two quotes go.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    const std::string_view quoted = text.substr(1, text.size() - 2);
    if (HoldsNoneCleanedOut(quoted)) return TrimBlanks(quoted);
  }
  return TrimBlanks(Delete(text, FindDeletions(text), scratch));
}

}  // namespace pelrax
