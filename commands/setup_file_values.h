// The commands' use of the setup file: its values into the table, and the
// table's rows out to it.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "commands/notices.h"
#include "commands/setup_file_snapshot.h"
#include "platform/shared_read_file.h"
#include "setupfile/setup_file_writer.h"
#include "store/field_database.h"

namespace pelrax {

// Stores the value of each entry of the setup file in the database's folder in
// the row its key names (letter case ignored); a later entry with the same
// key wins, an entry whose key names no row is passed over. Reports its own
// failures through notices and returns: kFileNotFoundMessage when no file is
// there; kFileHeldMessage, kFileNoAccessMessage or kFileNotOpenedMessage
// when one is there that cannot be opened; kFileNotLoadedMessage when storing
// a value fails or the file cannot be read to its end, the rows stored before
// that keeping their values and the rest of the file left unread. Returns
// what the file holds, as read; none where it could not be read whole.
std::optional<SetupFileSnapshot> TakeSetupFileValues(
    FieldDatabase& database, Notices& notices, platform::ReadStep read = platform::SystemRead);

// Replaces the setup file in folder with rows, in the order given (LbNr);
// raises and returns as WriteTableToSetupFile does.
std::optional<std::string> WriteRowsToSetupFile(
    const std::filesystem::path& folder, std::span<const FieldRow> rows, const StampClock& clock,
    const platform::FileCalls& calls = platform::FileCalls{}, SetupFileSnapshot* written = nullptr);

// Replaces the setup file in the database's folder with the table's rows in
// LbNr order; raises SetupFileError and returns what the backup's refusal
// says, as WriteSetupFile does. Once the file is replaced, written holds what
// it now holds.
std::optional<std::string> WriteTableToSetupFile(
    FieldDatabase& database, const StampClock& clock,
    const platform::FileCalls& calls = platform::FileCalls{}, SetupFileSnapshot* written = nullptr);

}  // namespace pelrax
