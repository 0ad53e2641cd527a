#include "setupfile/value_read_back.h"

#include "setupfile/line_fields.h"
#include "setupfile/line_reader.h"
#include "setupfile/setup_file_layout.h"
#include "setupfile/setup_file_reader.h"
#include "text/ansi_text.h"
#include "text/letter_case.h"

namespace pelrax {

std::optional<std::string> ValueReadBack(std::string_view ansiKey, std::string_view ansiValue,
                                         bool bare) {
  std::string bytes;
  AppendAnsiAsUtf8(bytes, EntryLine(ansiKey, ansiValue, bare));
  if (IsSkippedLine(bytes)) return std::nullopt;
  bytes += "\r\n";
  // One block that holds the whole line, not the reader's 64 KB for a file.
  LineReader lines(BytesInMemory(bytes), bytes.size());
  // The entry's own line comes first; a line break in the value only adds
  // lines after it.
  std::optional<std::string> readBack;
  bool first = true;
  ReadSetupEntries(lines, [&](const EntryAsRead& entry) {
    if (first && CompareIgnoringCase(entry.Key(), ansiKey) == 0) readBack = entry.Value();
    first = false;
  });
  return readBack;
}

std::size_t LongestValueBytes(std::string_view ansiKey) {
  // An empty value in double quotes: the value would begin after the
  // opening one and end before the closing one and the comma.
  const std::size_t before = EntryLine(ansiKey, "", false).size() - 2;
  return before < LineReader::kLineWidth ? LineReader::kLineWidth - before : 0;
}

}  // namespace pelrax
