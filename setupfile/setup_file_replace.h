// The writer's last step: putting the new text in place of the setup file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_replace.h"

namespace pelrax {

// Replaces the setup file's content with utf8Text, as ReplaceFileContent
// does, and returns only once the file, read back, holds it. A failure
// raises SetupFileError with the system's text and the path, and where
// nothing could be put in place, the path of the new content; where another
// program removed or changed a file of the save, the error says so in the
// place of the system's text, and names the file that keeps the new content.
// Returns nothing when the backup holds what backupKeeping asks; otherwise the
// system's text for why the backup, which still holds an older setup, could
// not be replaced.
std::optional<std::string> ReplaceSetupFile(
    const std::filesystem::path& path, std::string_view utf8Text,
    platform::ContentWriter write = platform::WriteAllToFile,
    platform::SwapStep swap = platform::SystemSwap,
    const platform::FileCalls& calls = platform::FileCalls{},
    platform::BackupKeeping backupKeeping = platform::BackupKeeping::kTakesReplacedFile);

}  // namespace pelrax
