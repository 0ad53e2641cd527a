#include "setupfile/setup_file_reader.h"

#include <string>

#include "platform/shared_read_file.h"
#include "setupfile/line_fields.h"

namespace pelrax {

void ReadSetupEntries(LineReader& lines, const SetupEntrySink& take) {
  std::string decoded;
  FieldScratch keyScratch{};
  FieldScratch valueScratch{};
  ScannedLine line;
  while (lines.Next(line)) {
    if (IsSkippedLine(line.bytes)) continue;
    const LineFields fields = FieldsOf(line, decoded);
    take(SetupFileEntry(CleanField(fields.key, keyScratch), fields.value, valueScratch));
  }
}

bool ReadSetupFile(const std::filesystem::path& path, const SetupEntrySink& take) {
  auto file = platform::SharedReadFile::Open(path);
  if (!file) return false;
  LineReader lines(*file);
  ReadSetupEntries(lines, take);
  return true;
}

}  // namespace pelrax
