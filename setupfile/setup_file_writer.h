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

// Replaces the content of the setup file at path with the file of entries,
// and returns only once the file, read back, holds them. Raises
// SetupFileError (the system's text, CR LF, the path in square brackets)
// when the file is missing, read-only or cannot be replaced; the old file is
// then left as it was. Where another program removed or changed a file of
// the save, the error says so instead and names where the new setup is.
// Returns nothing when the backup beside it holds the file replaced, or the
// system's text for why the backup, which still holds an older setup, could
// not be replaced.
std::optional<std::string> WriteSetupFile(const std::filesystem::path& path,
                                          std::span<const EntryToWrite> entries,
                                          const StampClock& clock = SystemStampClock(),
                                          const platform::FileCalls& calls = platform::FileCalls{});

}  // namespace pelrax
