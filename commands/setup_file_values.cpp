#include "commands/setup_file_values.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/system_error_text.h"
#include "setupfile/setup_file.h"
#include "setupfile/setup_file_reader.h"
#include "text/danish_texts.h"
#include "text/fill_in.h"

namespace pelrax {
namespace {

// Only a file that is not there is "not found": one that another program
// holds, or that the user may not read, is still there, with the till's
// setup in it.
std::string NotOpenedMessage(int error) {
  if (platform::IsNoFileError(error)) return kFileNotFoundMessage;
  if (platform::IsHeldError(error)) return FillIn(kFileHeldMessage, {kLoadButtonText});
  if (platform::IsNoRightsError(error)) return FillIn(kFileNoAccessMessage, {kLoadButtonText});
  return FillIn(kFileNotOpenedMessage, {platform::SystemErrorText(error), kLoadButtonText});
}

}  // namespace

void TakeSetupFileValues(FieldDatabase& database, Notices& notices, platform::ReadStep read) {
  int openError = 0;
  bool failed = false;
  const auto path = SetupFilePath(database.Directory());
  try {
    openError = ReadSetupFile(
        path,
        [&database](const EntryAsRead& entry) {
          std::optional<FieldRow> row = database.FindRow(entry.Key());
          if (!row) return;
          row->value = entry.Value();
          database.UpdateRow(*row);
        },
        read);
  } catch (const std::exception&) {
    // A row that could not be stored, or a read error: the rows stored
    // before keep their values. Taken silently as the end of the file, a
    // read error would leave the catalogue's values in the later rows, and
    // the next save would write them over the till's setup.
    failed = true;
  }
  // The file is closed before a message shows.
  if (openError != 0) notices.Notify(NotOpenedMessage(openError));
  if (failed) notices.Notify(kFileNotLoadedMessage);
}

std::optional<std::string> WriteTableToSetupFile(FieldDatabase& database, const StampClock& clock,
                                                 const platform::FileCalls& calls) {
  const std::vector<FieldRow> rows = database.ReadRows();
  std::vector<EntryToWrite> entries;
  entries.reserve(rows.size());
  for (const FieldRow& row : rows) entries.push_back({row.key, row.value});
  return WriteSetupFile(SetupFilePath(database.Directory()), entries, clock, calls);
}

}  // namespace pelrax
