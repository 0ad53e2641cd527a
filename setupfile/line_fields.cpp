#include "setupfile/line_fields.h"

#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <tuple>

#include "setupfile/byte_scan.h"
#include "setupfile/field_marks.h"
#include "setupfile/text_trim.h"
#include "text/ansi_text.h"

namespace pelrax {
namespace {

// The places that cleaning deletes: the first three double quotes, the first
// comma and the first colon. Trimming takes only blanks away, so these are
// the same in the text and in the text trimmed.
template <std::size_t Words>
ByteMarks<Words> Deletions(const FieldMarks<Words>& marks) {
  return marks.quotes.Lowest(3) | marks.commas.Lowest(1) | marks.colons.Lowest(1);
}

// The bytes from first to last without the deleted ones, put together in
// scratch.
template <std::size_t Words>
std::string_view Joined(std::string_view text, std::size_t first, std::size_t last,
                        const ByteMarks<Words>& deletions, FieldScratch& scratch) {
  std::size_t length = 0;
  std::size_t pieceStart = first;
  const auto takePiece = [&](std::size_t pieceEnd) {
    std::memcpy(scratch.data() + length, text.data() + pieceStart, pieceEnd - pieceStart);
    length += pieceEnd - pieceStart;
    pieceStart = pieceEnd + 1;
  };
  deletions.EachBetween(first, last, takePiece);
  takePiece(last + 1);
  return std::string_view(scratch.data(), length);
}

// Trimming, deleting and trimming again leave the bytes from the first byte
// above 32 that is not deleted to the last one, less the deleted bytes
// between them: the blanks outside the trimmed text are not deleted.
template <std::size_t Words>
std::string_view Cleaned(std::string_view text, FieldScratch& scratch) {
  const FieldMarks<Words> marks = MarksOf<Words>(text);
  const ByteMarks<Words> deletions = Deletions(marks);
  const ByteMarks<Words> left = marks.kept.Without(deletions);
  if (left.None()) return {};
  const std::size_t first = left.First();
  const std::size_t last = left.Last();
  // The commonest field, a quoted text, loses only its quotes, which lie
  // outside: it is left where it is.
  if (!deletions.AnyBetween(first, last)) return text.substr(first, last + 1 - first);
  return Joined(text, first, last, deletions, scratch);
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
  static_assert(ByteMarks<4>::kBytes >= std::tuple_size_v<FieldScratch>);
  if (text.size() <= ByteMarks<1>::kBytes) return Cleaned<1>(text, scratch);
  if (text.size() <= ByteMarks<2>::kBytes) return Cleaned<2>(text, scratch);
  return Cleaned<4>(text, scratch);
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
