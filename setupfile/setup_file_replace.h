// The writer's last step: putting the new text in place of the setup file.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/file_replace.h"

namespace pelrax {

// Replaces the setup file's content with utf8Text, as ReplaceFileContent
// does; a failure raises SetupFileError with the system's text and the path.
void ReplaceSetupFile(const std::filesystem::path& path, std::string_view utf8Text,
                      platform::ContentWriter write = platform::WriteAllToFile);

}  // namespace pelrax
