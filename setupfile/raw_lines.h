// The setup file's lines as its bytes hold them, before the reader drops a
// carriage return, ends a line at byte 0x1A, cuts it after 250 bytes or
// decodes it: what the file itself says, to hold the reading up against.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "setupfile/line_fields.h"

namespace pelrax {

// One entry line as the file holds it: the key as the reader finds it, and
// the bytes of the value between its double quotes, exactly.
struct RawEntry {
  std::string_view key;        // cleaned as the reader cleans a key
  std::string_view valueText;  // see TextBetweenQuotes
  bool tooLong = false;        // the line was longer than RawLines keeps
};

// Takes a file's bytes block by block and hands out each line that holds an
// entry, lines passed over by the reader (a note row, the stamp) aside.
class RawLines {
 public:
  // The bytes of a line that are kept; a longer line's entry is marked.
  static constexpr std::size_t kKeptBytes = 4096;

  using EntrySink = std::function<void(const RawEntry& entry)>;
  explicit RawLines(EntrySink take) : take_(std::move(take)) {}

  void Add(std::string_view bytes);
  // The last line, where the file does not end in a line feed.
  void End();
  // The reading begins again from the file's start.
  void Restart();

 private:
  void TakeLine();

  EntrySink take_;
  std::string line_;
  bool tooLong_ = false;
  // Room for a key taken apart, kept from line to line.
  std::string keyWithoutReturns_;
  std::string decodedKey_;
  FieldScratch keyScratch_{};
};

}  // namespace pelrax
