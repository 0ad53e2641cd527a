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

}  // namespace

std::optional<SharedReadFile> SharedReadFile::Open(const std::filesystem::path& path) {
  // A file that another program holds for a moment, writing or scanning it,
  // is waited for; a missing one is not.
  RetryWaits waits(kLoadLockBudget);
  for (;;) {
    const HANDLE handle = OpenForSharedReading(path);
    if (handle != INVALID_HANDLE_VALUE) return SharedReadFile(handle);
    const int error = static_cast<int>(GetLastError());
    const auto wait = IsBriefLock(error, path) ? waits.Next() : std::nullopt;
    if (!wait) return std::nullopt;
    Pause(*wait);
  }
}

void SharedReadFile::Close() noexcept {
  if (open_) CloseHandle(handle_);
  open_ = false;
}

std::size_t SharedReadFile::Read(char* buffer, std::size_t size) {
  if (!open_) return 0;
  constexpr std::size_t kLargestRead = 1u << 30;
  DWORD done = 0;
  if (!ReadFile(handle_, buffer, static_cast<DWORD>(size < kLargestRead ? size : kLargestRead),
                &done, nullptr)) {
    return 0;
  }
  return done;
}

}  // namespace pelrax::platform
