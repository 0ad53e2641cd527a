/*
 * Creates the table's file with owner-only access, leaving one that exists untouched.
 */
#include <fcntl.h>
#include <unistd.h>

#include "platform/table_file.h"

namespace pelrax::platform {

void CreateTableFile(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd >= 0) ::close(fd);
}

}  // namespace pelrax::platform
