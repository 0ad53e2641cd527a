// The commands' use of the setup file: its values into the table, and the
// table's rows out to it.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "commands/command_outcomes.h"
#include "commands/notices.h"
#include "platform/shared_read_file.h"
#include "setupfile/setup_file_snapshot.h"
#include "setupfile/setup_file_writer.h"
#include "store/field_row.h"

namespace pelrax {

// What a load took from the setup file: how the reading went, and what the
// file holds where it was read whole.
struct SetupFileLoad {
  LoadOutcome outcome;
  std::optional<SetupFileSnapshot> snapshot;
};

// Puts the value of each entry of the setup file in folder into the row of
// rows its key names (letter case ignored; of several such rows the first);
// a later entry with the same key wins, an entry whose key names no row is
// passed over. Where the file cannot be read to its end, the rows keep the
// values of the entries read before and the rest of the file is left
// unread. Returns how the reading went, which it also reports through
// notices in the window's words (LoadNotice), the file closed first.
SetupFileLoad TakeSetupFileValues(std::vector<FieldRow>& rows, const std::filesystem::path& folder,
                                  Notices& notices, platform::ReadStep read = platform::SystemRead);

// The setup file that rows make, in the order given (LbNr).
std::string SetupFileBytesOfRows(std::span<const FieldRow> rows, const StampClock& clock);

// Replaces the setup file in folder with bytes: the one way the program
// writes it. Raises SetupFileError and returns what the backup's refusal
// says, as ReplaceSetupFile does.
std::optional<std::string> WriteBytesToSetupFile(
    const std::filesystem::path& folder, std::string_view bytes,
    const platform::FileCalls& calls = platform::FileCalls{},
    platform::BackupKeeping backupKeeping = platform::BackupKeeping::kTakesReplacedFile);

}  // namespace pelrax
