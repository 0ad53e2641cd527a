/*
 * Finds the program's folder from the path of the running module, enlarging the buffer until the
 * path fits.
 */
#include <string>

#include "platform/program_folder.h"
#include "platform/windows_api.h"

namespace pelrax::platform {

std::filesystem::path ProgramFolder() {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    // Only a length below the buffer's size proves that the path is whole; resizing then drops the
    // unused nulls.
    if (length < buffer.size()) {
      buffer.resize(length);
      break;
    }
    buffer.resize(buffer.size() * 2);
  }
  return std::filesystem::path(buffer).parent_path();
}

}  // namespace pelrax::platform
