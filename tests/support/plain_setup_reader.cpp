/*
 * Takes the bytes line by line: cut out the line, drop its carriage returns, limit its width, skip
 * notes, convert to Windows-1252, split at the colon and clean both halves. The order matters, as
 * the width and the note test apply to the raw bytes before conversion.
 */
#include "support/plain_setup_reader.h"

#include <cstddef>
#include <string>

#include "text/ansi_text.h"

namespace pelrax::testing {
namespace {

constexpr std::size_t kLineWidth = 250;
constexpr char kEndOfFileMark = '\x1A';

bool IsBlank(char c) {
  // Without the cast, bytes from 0x80 up would be negative where char is signed, and letters such
  // as æ would count as blanks.
  return static_cast<unsigned char>(c) <= ' ';
}

bool IsNoteOrStamp(const std::string& line) {
  // Position 0 is skipped whatever it holds, normally the opening quote, so "notat_1" matches.
  return line.size() >= 6 && line.substr(1, 5) == "notat";
}

void Trim(std::string& text) {
  while (!text.empty() && IsBlank(text.back())) text.pop_back();
  std::size_t blanks = 0;
  while (blanks < text.size() && IsBlank(text[blanks])) ++blanks;
  text.erase(0, blanks);
}

void EraseFirst(std::string& text, char c) {
  if (const auto at = text.find(c); at != std::string::npos) text.erase(at, 1);
}

std::string Cleaned(std::string text) {
  Trim(text);
  EraseFirst(text, '"');
  EraseFirst(text, '"');
  EraseFirst(text, '"');
  EraseFirst(text, ',');
  EraseFirst(text, ':');
  // Trims again for blanks that stood inside the quotes: " 200 ", becomes 200.
  Trim(text);
  return text;
}

}  // namespace

SetupEntries PlainSetupEntries(std::string_view bytes) {
  SetupEntries entries;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    // The line runs to its line feed, an end mark or the end of the file.
    std::size_t end = pos;
    while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != kEndOfFileMark) ++end;
    std::string line(bytes.substr(pos, end - pos));
    const bool endedByMark = end < bytes.size() && bytes[end] == kEndOfFileMark;
    // Steps over the line feed or the mark; after a mark in mid-line, reading goes on with the
    // byte behind it.
    pos = end + 1;

    std::erase(line, '\r');
    // A line that starts with the end mark ends the reading.
    if (endedByMark && line.empty()) break;
    if (line.size() > kLineWidth) line.resize(kLineWidth);
    if (IsNoteOrStamp(line)) continue;

    const std::string text = Utf8ToAnsi(line);
    const auto colon = text.find(':');
    if (colon == std::string::npos) {
      // A line without a colon still gives an entry, with an empty key; this includes empty lines.
      entries.emplace_back("", Cleaned(text));
    } else {
      entries.emplace_back(Cleaned(text.substr(0, colon)), Cleaned(text.substr(colon + 1)));
    }
  }
  return entries;
}

}  // namespace pelrax::testing
