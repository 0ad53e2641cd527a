// Before a save replaces the setup file: whether another program changed the
// file since this program last read or wrote it, and if so whether the user
// wants that change written over.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "commands/user_dialogs.h"
#include "setupfile/setup_file_snapshot.h"

namespace pelrax {

// True where the save may go on: nothing is known of the file (known is
// empty), the file holds the same bytes as known says, the file cannot be
// read now (gone, or held by another program: the save then meets that
// itself and says so), or the user answers Yes to kSetupFileChangedQuestion,
// whose default is No. The question's details set what the other program
// changed against saved, the values the save would write
// (ChangedFileDetails). On Yes, known becomes what the file holds now, which
// the user agreed to write over.
bool OverwriteAgreed(std::optional<SetupFileSnapshot>& known,
                     const std::filesystem::path& setupFile, UserDialogs& dialogs,
                     const std::vector<SetupValue>& saved,
                     platform::ReadStep read = platform::SystemRead);

}  // namespace pelrax
