#include "setupfile/raw_lines.h"

#include <algorithm>

#include "setupfile/line_fields.h"
#include "setupfile/line_reader.h"

namespace pelrax {

void RawLines::Add(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    const std::string_view part = bytes.substr(0, end);
    const std::size_t room = kKeptBytes - std::min(kKeptBytes, line_.size());
    line_.append(part.substr(0, room));
    if (part.size() > room) tooLong_ = true;
    if (end == std::string_view::npos) return;
    TakeLine();
    bytes.remove_prefix(end + 1);
  }
}

void RawLines::End() {
  if (!line_.empty()) TakeLine();
}

void RawLines::Restart() {
  line_.clear();
  tooLong_ = false;
}

void RawLines::TakeLine() {
  std::string_view line = line_;
  // The carriage return of a CR LF line end is not the value's.
  if (line.ends_with('\r')) line.remove_suffix(1);
  const std::size_t colon = line.find(':');
  if (!IsSkippedLine(line) && colon != std::string_view::npos && colon <= LineReader::kLineWidth) {
    // The key as the reader takes it: every carriage return dropped, the
    // text decoded, then cleaned.
    std::string keyBytes(line.substr(0, colon));
    std::erase(keyBytes, '\r');
    std::string decoded;
    FieldScratch scratch{};
    const std::string_view key = CleanField(DecodeLine(keyBytes, decoded), scratch);
    take_({key, TextBetweenQuotes(line.substr(colon + 1)), tooLong_});
  }
  Restart();
}

}  // namespace pelrax
