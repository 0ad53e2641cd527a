#include "commands/setup_file_values.h"

#include <exception>
#include <vector>

#include "setupfile/setup_file.h"
#include "setupfile/setup_file_reader.h"

namespace pelrax {

void TakeSetupFileValues(FieldStore& store, Notices& notices) {
  RefreshBothCursors(store);
  FieldCursor& lookup = store.TPELRAX_JSON2;
  bool opened = true;
  bool failed = false;
  try {
    opened = ReadSetupFile(SetupFilePath(store.Folder()),
                           [&lookup](std::string_view key, std::string_view value) {
                             if (!lookup.FindKey(key)) return;
                             lookup.Edit();
                             lookup.WriteAnsi(Column::FeltData, value);
                             lookup.Post();
                           });
  } catch (const std::exception&) {
    // The value that failed is not stored; the rows before it keep theirs.
    if (lookup.State() != CursorState::Browse) lookup.Cancel();
    failed = true;
  }
  // The file is closed before a message shows.
  if (!opened) notices.Notify(kFileNotFoundMessage);
  if (failed) notices.Notify(kFileNotLoadedMessage);
  RefreshBothCursors(store);
}

void WriteTableToSetupFile(FieldStore& store, const StampClock& clock) {
  RefreshBothCursors(store);
  // The rows in LbNr order; the display cursor ends on the last row.
  std::vector<FieldRow> rows;
  FieldCursor& display = store.TPELRAX_JSON;
  for (display.First(); !display.AtEnd(); display.Next()) {
    rows.push_back(display.RowAt(display.CurrentIndex()));
  }
  std::vector<SetupEntry> entries;
  entries.reserve(rows.size());
  for (const FieldRow& row : rows) entries.push_back({row.feltNavn, row.feltData});
  WriteSetupFile(SetupFilePath(store.Folder()), entries, clock);
}

}  // namespace pelrax
