#include "setupfile/setup_file_reader.h"

#include <exception>
#include <string>
#include <string_view>

#include "platform/shared_read_file.h"
#include "setupfile/line_fields.h"
#include "setupfile/line_reader.h"
#include "setupfile/setup_file.h"

namespace pelrax {
namespace {

// Each line whose cleaned key names a row sets that row's FeltData and is
// stored at once; a later line with the same key wins.
void TakeValues(platform::SharedReadFile& file, FieldCursor& lookup) {
  LineReader lines(file);
  std::string decoded;
  FieldScratch keyScratch{};
  FieldScratch valueScratch{};
  std::string_view line;
  while (lines.Next(line)) {
    if (IsSkippedLine(line)) continue;
    const LineFields fields = SplitAtFirstColon(DecodeLine(line, decoded));
    if (!lookup.FindKey(CleanField(fields.key, keyScratch))) continue;
    lookup.Edit();
    lookup.WriteAnsi(Column::FeltData, CleanField(fields.value, valueScratch));
    lookup.Post();
  }
}

}  // namespace

void ReadSetupFile(FieldStore& store, Notices& notices) {
  RefreshBothCursors(store);
  bool failed = false;
  {
    auto file = platform::SharedReadFile::Open(SetupFilePath(store.Folder()));
    if (!file) {
      notices.Notify(kFileNotFoundMessage);
      return;
    }
    try {
      TakeValues(*file, store.TPELRAX_JSON2);
    } catch (const std::exception&) {
      // Rows stored before the failing line keep their values.
      failed = true;
    }
  }  // the file is closed before the message shows
  if (failed) notices.Notify(kFileNotLoadedMessage);
  RefreshBothCursors(store);
}

}  // namespace pelrax
