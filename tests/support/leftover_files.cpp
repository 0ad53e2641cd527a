/*
 * Lists the folder that holds the target and asks the platform's own naming rule about each name,
 * so the check needs no temporary name spelled out here.
 */
#include "support/leftover_files.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/temporary_names.h"

namespace pelrax::testing {

bool HasLeftoverTemporaryFiles(const std::filesystem::path& target) {
  const std::u8string utf8Name = target.filename().u8string();
  const std::string targetName(utf8Name.begin(), utf8Name.end());
  // A bare file name has an empty parent path, which cannot be listed; "." stands for the current
  // folder.
  const std::filesystem::path folder =
      target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
  const std::vector<std::string> names = platform::FileNamesIn(folder);
  return std::any_of(names.begin(), names.end(), [&](const std::string& name) {
    return platform::IsTemporaryNameOf(targetName, name);
  });
}

}  // namespace pelrax::testing
