#include "setupfile/raw_lines.h"

#include <algorithm>

#include "setupfile/line_fields.h"
#include "setupfile/line_reader.h"

namespace pelrax {

void RawLines::Add(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    const std::size_t partSize = std::min(end, bytes.size());
    const std::size_t room = kKeptBytes - std::min(kKeptBytes, line_.size());
    line_.append(bytes.data(), std::min(partSize, room));
    if (partSize > room) tooLong_ = true;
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
    std::string_view keyBytes = line.substr(0, colon);
    if (keyBytes.find('\r') != std::string_view::npos) {
      keyWithoutReturns_.assign(keyBytes);
      std::erase(keyWithoutReturns_, '\r');
      keyBytes = keyWithoutReturns_;
    }
    const std::string_view key = CleanField(DecodeLine(keyBytes, decodedKey_), keyScratch_);
    take_({key, TextBetweenQuotes(line.substr(colon + 1)), tooLong_});
  }
  Restart();
}

}  // namespace pelrax
