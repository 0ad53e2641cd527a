#include "setupfile/setup_file_writer.h"

#include "platform/local_time.h"
#include "setupfile/setup_file_layout.h"
#include "setupfile/setup_file_replace.h"
#include "text/ansi_text.h"

namespace pelrax {
namespace {

class SystemClock final : public StampClock {
 public:
  std::tm LocalNow() const override { return platform::LocalTimeNow(); }
  std::string TimeSeparator() const override { return platform::RegionalTimeSeparator(); }
};

void AppendLine(std::string& utf8Text, std::string_view ansiLine) {
  AppendAnsiAsUtf8(utf8Text, ansiLine);
  utf8Text += "\r\n";
}

}  // namespace

const StampClock& SystemStampClock() {
  // Built on the first call and kept until the program ends, so the reference stays valid.
  static const SystemClock clock;
  return clock;
}

// Each entry ends with a comma and the stamp does not, so the stamp has to come last; with no
// entries the file is the braces and the stamp.
std::string SetupFileBytes(std::span<const EntryToWrite> entries, const StampClock& clock) {
  std::string utf8Text;
  AppendLine(utf8Text, "{");
  for (const EntryToWrite& entry : entries)
    AppendLine(utf8Text, EntryLine(entry.key, entry.value, entry.bare));
  // The separator is a character of the regional settings, in the editor's
  // ANSI text like every other character of the file.
  AppendLine(utf8Text, StampLine(clock.LocalNow(), Utf8ToAnsi(clock.TimeSeparator())));
  AppendLine(utf8Text, "}");
  return utf8Text;
}

}  // namespace pelrax
