/*
 * Writes a whole buffer through WriteFile, in pieces that fit its 32-bit size.
 */
#include "platform/file_error.h"
#include "platform/file_replace.h"
#include "platform/windows_api.h"

namespace pelrax::platform {

void WriteAllToFile(NativeFile file, std::string_view bytes) {
  while (!bytes.empty()) {
    constexpr std::size_t kLargestWrite = 1u << 30;
    // A bare cast would turn 4 GiB into 0; capped, it takes at least four writes of 1 GiB.
    const DWORD size =
        static_cast<DWORD>(bytes.size() < kLargestWrite ? bytes.size() : kLargestWrite);
    DWORD done = 0;
    if (!WriteFile(file, bytes.data(), size, &done, nullptr)) {
      throw FileError(static_cast<int>(GetLastError()));
    }
    if (done == 0) throw FileError(ERROR_DISK_FULL);
    bytes.remove_prefix(done);
  }
}

}  // namespace pelrax::platform
