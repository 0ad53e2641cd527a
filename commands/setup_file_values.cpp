#include "commands/setup_file_values.h"

#include <exception>
#include <optional>
#include <vector>

#include "setupfile/setup_file.h"
#include "setupfile/setup_file_reader.h"

namespace pelrax {

void TakeSetupFileValues(FieldStore& store, Notices& notices) {
  FieldDatabase& table = store.Database;
  bool opened = true;
  bool failed = false;
  const auto path = SetupFilePath(store.Folder());
  try {
    opened = ReadSetupFile(path, [&table](const SetupFileEntry& entry) {
      std::optional<FieldRow> row = table.FindRow(entry.Key());
      if (!row) return;
      row->value = entry.Value();
      table.UpdateRow(*row);
    });
  } catch (const std::exception&) {
    // The rows stored before the failing entry keep their values.
    failed = true;
  }
  // The file is closed before a message shows.
  if (!opened) notices.Notify(kFileNotFoundMessage);
  if (failed) notices.Notify(kFileNotLoadedMessage);
}

void WriteTableToSetupFile(FieldStore& store, const StampClock& clock) {
  const std::vector<FieldRow> rows = store.Database.ReadRows();
  std::vector<SetupEntry> entries;
  entries.reserve(rows.size());
  for (const FieldRow& row : rows) entries.push_back({row.key, row.value});
  WriteSetupFile(SetupFilePath(store.Folder()), entries, clock);
}

}  // namespace pelrax
