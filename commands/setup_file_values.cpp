#include "commands/setup_file_values.h"

#include <exception>
#include <optional>
#include <vector>

#include "commands/value_carrying.h"
#include "setupfile/setup_file.h"
#include "setupfile/setup_file_reader.h"
#include "setupfile/setup_file_replace.h"
#include "text/danish_texts.h"

namespace pelrax {

std::optional<SetupFileSnapshot> TakeSetupFileValues(FieldDatabase& database, Notices& notices,
                                                     platform::ReadStep read) {
  bool opened = true;
  bool failed = false;
  SetupFileSnapshot snapshot;
  const auto path = SetupFilePath(database.Directory());
  try {
    opened = ReadSetupFile(
        path,
        [&database, &snapshot](const EntryAsRead& entry) {
          snapshot.Take(entry);
          std::optional<FieldRow> row = database.FindRow(entry.Key());
          if (!row) return;
          row->value = entry.Value();
          database.UpdateRow(*row);
        },
        read, &snapshot.Fingerprint());
  } catch (const std::exception&) {
    // A row that could not be stored, or a read error: the rows stored
    // before keep their values. Taken silently as the end of the file, a
    // read error would leave the catalogue's values in the later rows, and
    // the next save would write them over the till's setup.
    failed = true;
  }
  // The file is closed before a message shows.
  if (!opened) notices.Notify(kFileNotFoundMessage);
  if (failed) notices.Notify(kFileNotLoadedMessage);
  if (!opened || failed) return std::nullopt;
  return snapshot;
}

std::optional<std::string> WriteTableToSetupFile(FieldDatabase& database, const StampClock& clock,
                                                 const platform::FileCalls& calls,
                                                 SetupFileSnapshot* written) {
  return WriteRowsToSetupFile(database.Directory(), database.ReadRows(), clock, calls, written);
}

std::optional<std::string> WriteRowsToSetupFile(const std::filesystem::path& folder,
                                                std::span<const FieldRow> rows,
                                                const StampClock& clock,
                                                const platform::FileCalls& calls,
                                                SetupFileSnapshot* written) {
  std::vector<EntryToWrite> entries;
  entries.reserve(rows.size());
  for (const FieldRow& row : rows) entries.push_back({row.key, row.value, WrittenBare(row.key)});
  const std::string bytes = SetupFileBytes(entries, clock);
  std::optional<std::string> backupRefusal = ReplaceSetupFile(
      SetupFilePath(folder), bytes, platform::WriteAllToFile, platform::SystemSwap, calls);
  if (written != nullptr) *written = SnapshotOfBytes(bytes);
  return backupRefusal;
}

}  // namespace pelrax
