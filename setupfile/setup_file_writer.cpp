#include "setupfile/setup_file_writer.h"

#include "platform/local_time.h"
#include "platform/platform.h"
#include "setupfile/setup_file.h"
#include "setupfile/setup_file_layout.h"
#include "setupfile/setup_file_replace.h"
#include "store/ansi_text.h"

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

// The whole file: "{", the rows in the display cursor's order, the stamp
// line, "}". The display cursor ends on the last row.
std::string SetupFileText(FieldCursor& display, const StampClock& clock) {
  std::string utf8Text;
  AppendLine(utf8Text, "{");
  for (display.First(); !display.AtEnd(); display.Next()) {
    AppendLine(utf8Text,
               EntryLine(display.ReadText(Column::FeltNavn), display.ReadText(Column::FeltData)));
  }
  // The separator is a character of the regional settings, in the editor's
  // ANSI text like every other character of the file.
  AppendLine(utf8Text, StampLine(clock.LocalNow(), Utf8ToAnsi(clock.TimeSeparator())));
  AppendLine(utf8Text, "}");
  return utf8Text;
}

}  // namespace

const StampClock& SystemStampClock() {
  static const SystemClock clock;
  return clock;
}

void WriteSetupFile(FieldStore& store, const StampClock& clock) {
  RefreshBothCursors(store);
  const std::string utf8Text = SetupFileText(store.TPELRAX_JSON, clock);
  ReplaceSetupFile(SetupFilePath(store.Folder()), utf8Text);
}

}  // namespace pelrax
