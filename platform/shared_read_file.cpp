#include "platform/shared_read_file.h"

#include <utility>

#include "platform/windows_api.h"

#ifndef _WIN32
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace pelrax::platform {

#ifdef _WIN32

std::optional<SharedReadFile> SharedReadFile::Open(const std::filesystem::path& path) {
  const HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  return SharedReadFile(handle);
}

void SharedReadFile::Close() noexcept {
  if (handle_ != kClosed) CloseHandle(handle_);
  handle_ = kClosed;
}

std::size_t SharedReadFile::Read(char* buffer, std::size_t size) {
  if (handle_ == kClosed) return 0;
  constexpr std::size_t kLargestRead = 1u << 30;
  DWORD done = 0;
  if (!ReadFile(handle_, buffer, static_cast<DWORD>(size < kLargestRead ? size : kLargestRead),
                &done, nullptr)) {
    return 0;
  }
  return done;
}

#else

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
  if (handle_ != kClosed) ::close(handle_);
  handle_ = kClosed;
}

std::size_t SharedReadFile::Read(char* buffer, std::size_t size) {
  if (handle_ == kClosed) return 0;
  for (;;) {
    const ssize_t done = ::read(handle_, buffer, size);
    if (done >= 0) return static_cast<std::size_t>(done);
    if (errno != EINTR) return 0;
  }
}

#endif

SharedReadFile::SharedReadFile(SharedReadFile&& other) noexcept
    : handle_(std::exchange(other.handle_, kClosed)) {}

SharedReadFile& SharedReadFile::operator=(SharedReadFile&& other) noexcept {
  if (this != &other) {
    Close();
    handle_ = std::exchange(other.handle_, kClosed);
  }
  return *this;
}

SharedReadFile::~SharedReadFile() {
  Close();
}

}  // namespace pelrax::platform
