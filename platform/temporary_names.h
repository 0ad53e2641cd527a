// The names of the temporary files that replacing a file makes beside it,
// and the clean-up of those that a killed replace left.
#pragma once

#include <filesystem>
#include <string_view>

namespace pelrax::platform {

// Whether name is that of a temporary file that replacing the file named
// targetName makes: "<targetName>.XXXXXX.tmp" with six letters or digits, or
// "<targetName>.<process>-<ticks>-<attempt>.tmp" in digits. Nothing else,
// and never the backup "<targetName>.bak".
bool IsTemporaryNameOf(std::string_view targetName, std::string_view name);

// Whether a temporary file of target lies beside it.
bool HasLeftoverTemporaryFiles(const std::filesystem::path& target);

// Removes the temporary files of target that lie beside it; one that cannot
// be removed stays.
void RemoveLeftoverTemporaryFiles(const std::filesystem::path& target);

}  // namespace pelrax::platform
