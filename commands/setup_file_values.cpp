#include "commands/setup_file_values.h"

#include <exception>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "commands/outcome_notices.h"
#include "commands/value_carrying.h"
#include "platform/file_system.h"
#include "platform/system_error_text.h"
#include "setupfile/setup_file.h"
#include "setupfile/setup_file_reader.h"
#include "setupfile/setup_file_replace.h"
#include "text/danish_texts.h"
#include "text/fill_in.h"
#include "text/letter_case.h"

namespace pelrax {
namespace {

// Only a file that is not there is "missing": one that another program
// holds, or that the user may not read, is still there, with the till's
// setup in it.
SetupFileReading NotOpened(int error) {
  if (platform::IsNoFileError(error)) return SetupFileReading::kMissing;
  if (platform::IsHeldError(error)) return SetupFileReading::kHeld;
  if (platform::IsNoRightsError(error)) return SetupFileReading::kNoAccess;
  return SetupFileReading::kNotOpened;
}

}  // namespace

SetupFileLoad TakeSetupFileValues(std::vector<FieldRow>& rows, const std::filesystem::path& folder,
                                  Notices& notices, platform::ReadStep read) {
  std::map<std::string_view, FieldRow*, LessIgnoringCase> rowOfKey;
  for (FieldRow& row : rows) rowOfKey.try_emplace(row.key, &row);
  int openError = 0;
  bool failed = false;
  SetupFileSnapshot snapshot;
  std::vector<std::string> unknownKeys;
  std::set<std::string, std::less<>> unknownSeen;
  const auto path = SetupFilePath(folder);
  try {
    openError = ReadSetupFile(
        path,
        [&](const EntryAsRead& entry) {
          snapshot.Take(entry);
          const auto found = rowOfKey.find(entry.Key());
          if (found != rowOfKey.end()) {
            found->second->value = entry.Value();
          } else if (!entry.Key().empty() &&
                     unknownSeen.insert(UpperCasedAscii(entry.Key())).second) {
            unknownKeys.emplace_back(entry.Key());
          }
        },
        read, &snapshot);
  } catch (const std::exception&) {
    // A read error: the rows keep the values read before. Taken silently
    // as the end of the file, it would leave the catalogue's values in the
    // later rows, and the next save would write them over the till's setup.
    failed = true;
  }
  SetupFileLoad load;
  load.outcome.systemError = openError;
  if (openError != 0) {
    load.outcome.reading = NotOpened(openError);
  } else if (failed) {
    load.outcome.reading = SetupFileReading::kCutShort;
  } else {
    load.snapshot = std::move(snapshot);
  }
  load.outcome.unknownKeys = std::move(unknownKeys);
  // The file is closed before a message shows.
  if (const std::optional<std::string> notice = LoadNotice(load.outcome)) {
    notices.Notify(*notice);
  }
  return load;
}

std::string SetupFileBytesOfRows(std::span<const FieldRow> rows, const StampClock& clock) {
  std::vector<EntryToWrite> entries;
  entries.reserve(rows.size());
  for (const FieldRow& row : rows) entries.push_back({row.key, row.value, WrittenBare(row.key)});
  return SetupFileBytes(entries, clock);
}

std::optional<std::string> WriteBytesToSetupFile(const std::filesystem::path& folder,
                                                 std::string_view bytes,
                                                 const platform::FileCalls& calls,
                                                 platform::BackupKeeping backupKeeping) {
  return ReplaceSetupFile(SetupFilePath(folder), bytes, platform::WriteAllToFile,
                          platform::SystemSwap, calls, backupKeeping);
}

}  // namespace pelrax
