/*
 * Finds the program's folder through the /proc link to the running file, or else takes the current
 * folder.
 */
#include <system_error>

#include "platform/program_folder.h"

namespace pelrax::platform {

std::filesystem::path ProgramFolder() {
  std::error_code error;
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::filesystem::current_path();
  return executable.parent_path();
}

}  // namespace pelrax::platform
