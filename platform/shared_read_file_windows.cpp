#include "platform/file_system.h"
#include "platform/retry_waits.h"
#include "platform/shared_read_file.h"
#include "platform/windows_api.h"

namespace pelrax::platform {
namespace {

HANDLE OpenForSharedReading(const std::filesystem::path& path) {
  return CreateFileW(LongPathForm(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                     OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
}

bool IsFolder(const std::filesystem::path& path) {
  const DWORD attributes = GetFileAttributesW(LongPathForm(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

int SystemRead(NativeFile file, char* buffer, std::size_t size, std::size_t& done) {
  constexpr std::size_t kLargestRead = 1u << 30;
  DWORD read = 0;
  if (!ReadFile(file, buffer, static_cast<DWORD>(size < kLargestRead ? size : kLargestRead), &read,
                nullptr)) {
    return static_cast<int>(GetLastError());
  }
  done = read;
  return 0;
}

std::optional<SharedReadFile> SharedReadFile::Open(const std::filesystem::path& path, int& error,
                                                   ReadStep read) {
  // A file that another program holds for a moment, writing or scanning it,
  // is waited for; a missing one, or a folder, is not. The reading goes on
  // with what is left of the wait.
  RetryWaits waits(kLoadLockBudget);
  for (;;) {
    const HANDLE handle = OpenForSharedReading(path);
    if (handle != INVALID_HANDLE_VALUE) {
      error = 0;
      return SharedReadFile(handle, read, waits);
    }
    error = static_cast<int>(GetLastError());
    // Windows refuses a folder as it refuses a file without access.
    if (IsFolder(path)) error = ERROR_DIRECTORY;
    const auto wait = IsBriefLock(error, path) ? waits.Next() : std::nullopt;
    if (!wait) return std::nullopt;
    Pause(*wait);
  }
}

bool SharedReadFile::Rewind() noexcept {
  return SetFilePointerEx(handle_, LARGE_INTEGER{}, nullptr, FILE_BEGIN) != 0;
}

void SharedReadFile::Close() noexcept {
  if (open_) CloseHandle(handle_);
  open_ = false;
}

}  // namespace pelrax::platform
