// The steps that take one line of the setup file apart into a key and a
// value, on views of the line so that no line costs an allocation.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "setupfile/line_reader.h"
#include "setupfile/setup_file_layout.h"

namespace pelrax {

// Whether the line is passed over: its second to sixth bytes, before
// decoding, are "notat". Catches the note rows and the stamp line; the
// reader's own note test, see fields/note_keys.h.
inline bool IsSkippedLine(std::string_view line) {
  return line.size() >= 6 && line.substr(1, 5) == kStampKey;
}

// The line decoded from UTF-8 and narrowed to ANSI text. A line of plain
// ASCII is its own result; any other is converted into storage, whose room
// serves the next line again.
std::string_view DecodeLine(std::string_view utf8Line, std::string& storage);

// The same for a line known to hold a byte above 127, without a look for one.
std::string_view DecodeNonAsciiLine(std::string_view utf8Line, std::string& storage);

struct LineFields {
  std::string_view key;
  std::string_view value;
};

// The text before the first colon and the text after it; a line without a
// colon gives an empty key and the whole line as the value.
LineFields SplitAtFirstColon(std::string_view line);

// The same for a line whose first colon is known: at colon, or npos for none.
inline LineFields SplitAtColon(std::string_view line, std::size_t colon) {
  if (colon == std::string_view::npos) return {std::string_view(), line};
  return {line.substr(0, colon), line.substr(colon + 1)};
}

// The fields of a line as the reader hands it out: a plain ASCII line is
// split where the reader saw its first colon. Any other is decoded into
// storage first and searched again, as decoding narrows the characters
// before a colon. Inline, as it runs for every line.
inline LineFields FieldsOf(const ScannedLine& line, std::string& storage) {
  if (line.plainAscii) return SplitAtColon(line.bytes, line.firstColon);
  return SplitAtFirstColon(DecodeNonAsciiLine(line.bytes, storage));
}

// Room for one cleaned text of a line.
using FieldScratch = std::array<char, LineReader::kLineWidth>;

// Trims, deletes the first double quote three times over, the first comma,
// the first colon, and trims again. A deletion inside the text puts the rest
// together in scratch; the result lives in text or in scratch. text holds at
// most 250 characters.
std::string_view CleanField(std::string_view text, FieldScratch& scratch);

// The text of a value as the file holds it, before the reader cleans it: the
// blanks at either end and one comma at its end go, then the double quote
// that opens it and the one that closes it, where they stand. For the value
// of an entry line as the writer writes it, the value written.
std::string_view TextBetweenQuotes(std::string_view rawValue);

}  // namespace pelrax
