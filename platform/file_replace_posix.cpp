/*
 * Writes a whole buffer through POSIX write, going on after short writes.
 */
#include <unistd.h>

#include <cerrno>

#include "platform/file_error.h"
#include "platform/file_replace.h"

namespace pelrax::platform {
void WriteAllToFile(NativeFile file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t done = ::write(file, bytes.data(), bytes.size());
    if (done < 0) {
      if (errno == EINTR) continue;
      throw FileError(errno);
    }
    // No progress and no errno to report: without this the loop could spin forever.
    if (done == 0) throw FileError(ENOSPC);
    bytes.remove_prefix(static_cast<std::size_t>(done));
  }
}

}  // namespace pelrax::platform
