#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/shared_read_file.h"

namespace pelrax::platform {

int SystemRead(NativeFile file, char* buffer, std::size_t size, std::size_t& done) {
  for (;;) {
    const ssize_t read = ::read(file, buffer, size);
    if (read >= 0) {
      done = static_cast<std::size_t>(read);
      return 0;
    }
    if (errno != EINTR) return errno;
  }
}

std::optional<SharedReadFile> SharedReadFile::Open(const std::filesystem::path& path, int& error,
                                                   ReadStep read) {
  // POSIX has no share modes; a plain open lets others read and write.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return std::nullopt;
  }
  // A folder opens here but not on Windows; refuse it as Windows does.
  struct stat info {};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    error = S_ISDIR(info.st_mode) ? EISDIR : errno;
    ::close(fd);
    return std::nullopt;
  }
  error = 0;
  return SharedReadFile(fd, read, RetryWaits(kLoadLockBudget));
}

bool SharedReadFile::Rewind() noexcept {
  return ::lseek(handle_, 0, SEEK_SET) == 0;
}

void SharedReadFile::Close() noexcept {
  if (open_) ::close(handle_);
  open_ = false;
}

}  // namespace pelrax::platform
