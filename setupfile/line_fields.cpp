#include "setupfile/line_fields.h"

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
struct Deletions {
  std::array<std::size_t, 5> at{};
  std::size_t count = 0;
};

// Which characters cleaning acts on.
constexpr std::array<bool, 256> kCleanedOut = [] {
  std::array<bool, 256> table{};
  table['"'] = table[','] = table[':'] = true;
  return table;
}();

// The position of the first double quote, comma or colon at or after from,
// or the text's size. Eight bytes at a time: every line's key is scanned.
std::size_t NextCleanedOut(std::string_view text, std::size_t from) {
  using namespace byte_scan;
  static_assert(std::endian::native == std::endian::little, "the first byte is the lowest");
  constexpr std::uint64_t kQuotes = kOnes * '"';
  constexpr std::uint64_t kCommas = kOnes * ',';
  constexpr std::uint64_t kColons = kOnes * ':';
  std::size_t i = from;
  for (; i + 8 <= text.size(); i += 8) {
    const std::uint64_t word = LoadWord(text.data() + i);
    // The lowest mark is exact; a false one stands only above a true one.
    const std::uint64_t marks = ZeroByteMarks(word ^ kQuotes) | ZeroByteMarks(word ^ kCommas) |
                                ZeroByteMarks(word ^ kColons);
    if (marks != 0) return i + static_cast<std::size_t>(std::countr_zero(marks)) / 8;
  }
  for (; i < text.size(); ++i) {
    if (kCleanedOut[static_cast<unsigned char>(text[i])]) return i;
  }
  return text.size();
}

Deletions FindDeletions(std::string_view text) {
  Deletions deletions;
  int quotes = 0;
  bool comma = false;
  bool colon = false;
  for (std::size_t i = NextCleanedOut(text, 0); i < text.size(); i = NextCleanedOut(text, i + 1)) {
    const char c = text[i];
    if ((c == '"' && quotes++ < 3) || (c == ',' && !std::exchange(comma, true)) ||
        (c == ':' && !std::exchange(colon, true))) {
      deletions.at[deletions.count++] = i;
      if (deletions.count == deletions.at.size()) break;
    }
  }
  return deletions;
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
  text = TrimBlanks(text);
  return TrimBlanks(Delete(text, FindDeletions(text), scratch));
}

}  // namespace pelrax
