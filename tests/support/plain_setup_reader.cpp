#include "support/plain_setup_reader.h"

#include <cstddef>
#include <string>

#include "text/ansi_text.h"

namespace pelrax::testing {
namespace {

constexpr std::size_t kLineWidth = 250;
constexpr char kEndOfFileMark = '\x1A';

// A line's bytes up to its line feed or an end mark, or to the end of the
// file, and what ended it.
struct RawLine {
  std::string bytes;
  bool endedByMark = false;
};

RawLine TakeRawLine(std::string_view bytes, std::size_t& pos) {
  RawLine line;
  while (pos < bytes.size()) {
    const char c = bytes[pos++];
    if (c == '\n') break;
    if (c == kEndOfFileMark) {
      line.endedByMark = true;
      break;
    }
    line.bytes += c;
  }
  return line;
}

std::string WithoutCarriageReturns(const std::string& text) {
  std::string kept;
  for (const char c : text) {
    if (c != '\r') kept += c;
  }
  return kept;
}

bool IsNoteOrStamp(const std::string& line) {
  return line.size() >= 6 && line.substr(1, 5) == "notat";
}

std::string Trimmed(std::string text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.erase(0, 1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.pop_back();
  return text;
}

void EraseFirst(std::string& text, char c) {
  if (const auto at = text.find(c); at != std::string::npos) text.erase(at, 1);
}

std::string Cleaned(std::string text) {
  text = Trimmed(text);
  EraseFirst(text, '"');
  EraseFirst(text, '"');
  EraseFirst(text, '"');
  EraseFirst(text, ',');
  EraseFirst(text, ':');
  return Trimmed(text);
}

}  // namespace

SetupEntries PlainSetupEntries(std::string_view bytes) {
  SetupEntries entries;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const RawLine raw = TakeRawLine(bytes, pos);
    std::string line = WithoutCarriageReturns(raw.bytes);
    // A line that starts with the end mark ends the reading.
    if (raw.endedByMark && line.empty()) break;
    line = line.substr(0, kLineWidth);
    if (IsNoteOrStamp(line)) continue;
    const std::string text = Utf8ToAnsi(line);
    const auto colon = text.find(':');
    if (colon == std::string::npos) {
      entries.emplace_back("", Cleaned(text));
    } else {
      entries.emplace_back(Cleaned(text.substr(0, colon)), Cleaned(text.substr(colon + 1)));
    }
  }
  return entries;
}

}  // namespace pelrax::testing
