// Writes the setup file: the entries and a stamp turned into the file's
// bytes, which then replace the file's content safely.
#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/file_replace.h"

namespace pelrax {

// Where the stamp line takes the time of writing and the regional time
// separator from; tests put a fixed clock in place.
class StampClock {
 public:
  virtual ~StampClock() = default;
  virtual std::tm LocalNow() const = 0;
  virtual std::string TimeSeparator() const = 0;
};

// The local clock and the user's regional time separator.
const StampClock& SystemStampClock();

// One entry of the file: a key and its value, Windows-1252 text.
struct EntryToWrite {
  std::string_view key;
  std::string_view value;
  // The value stands bare, as a number, not in double quotes.
  bool bare = false;
};

// The whole file as UTF-8: "{", one line per entry in the order given, the
// stamp line, "}", each line ended by CR LF.
std::string SetupFileBytes(std::span<const EntryToWrite> entries, const StampClock& clock);

}  // namespace pelrax
