#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/shared_read_file.h"

namespace pelrax::platform {

std::optional<SharedReadFile> SharedReadFile::Open(const std::filesystem::path& path) {
  // POSIX has no share modes; a plain open lets others read and write.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  // A folder opens here but not on Windows; refuse it as Windows does.
  struct stat info {};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  return SharedReadFile(fd);
}

void SharedReadFile::Close() noexcept {
  if (open_) ::close(handle_);
  open_ = false;
}

std::size_t SharedReadFile::Read(char* buffer, std::size_t size) {
  if (!open_) return 0;
  for (;;) {
    const ssize_t done = ::read(handle_, buffer, size);
    if (done >= 0) return static_cast<std::size_t>(done);
    if (errno != EINTR) return 0;
  }
}

}  // namespace pelrax::platform
