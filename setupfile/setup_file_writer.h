#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

#include "store/field_store.h"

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

// Trims every character of code 32 or less from both ends of text, then
// appends fill until the result is length characters long; never cuts.
std::string PadRight(std::string_view text, char fill, std::uint8_t length);

// Replaces the setup file in the store's folder with the table's rows in
// LbNr order. Raises SetupFileError (the system's text, CR LF, the path in
// square brackets) when the file is missing, read-only or cannot be replaced;
// the old file is then left as it was.
void WriteSetupFile(FieldStore& store, const StampClock& clock = SystemStampClock());

}  // namespace pelrax
