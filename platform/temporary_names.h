// The names of the files that replacing a file makes beside it for a moment,
// and the clean-up of those that a killed replace left.
#pragma once

#include <filesystem>
#include <string_view>

namespace pelrax::platform {

// The copy of the old file before it takes the backup's name: "<backup>.new".
std::filesystem::path PendingBackupPathOf(const std::filesystem::path& backup);

// Whether name is that of a file that replacing the file named targetName
// makes on this system: its temporary file, "<targetName>.<mark>.tmp" with
// the mark of temporary_file.h, or the backup's copy
// "<targetName>.bak.new". Letter case counts. Nothing else: never the backup
// "<targetName>.bak", nor a copy that a person named "<targetName>.gammel.tmp".
bool IsTemporaryNameOf(std::string_view targetName, std::string_view name);

// Removes the files of target that a killed replace left beside it, whatever
// their marks; one that cannot be removed stays.
void RemoveLeftoverTemporaryFiles(const std::filesystem::path& target);

}  // namespace pelrax::platform
