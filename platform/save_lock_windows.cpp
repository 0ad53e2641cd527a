#include "platform/file_system.h"
#include "platform/save_lock.h"
#include "platform/windows_api.h"

namespace pelrax::platform {
namespace {

// Read access is enough for LockFileEx, so a lock file that someone marked
// read-only still serves; every sharing is allowed, so that an antivirus
// scan or a backup of the folder never keeps a save from its lock.
HANDLE OpenLockFile(const std::filesystem::path& path) {
  return CreateFileW(LongPathForm(path).c_str(), GENERIC_READ,
                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool LockFirstByte(HANDLE file) {
  OVERLAPPED at{};
  return LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at) != 0;
}

}  // namespace

std::optional<SaveLock> SaveLock::Take(const std::filesystem::path& target,
                                       std::chrono::milliseconds wait) {
  SaveLock lock;
  const std::filesystem::path path = SaveLockPathOf(target);
  RetryWaits waits(wait);
  HANDLE file = INVALID_HANDLE_VALUE;
  for (;;) {
    file = OpenLockFile(path);
    if (file != INVALID_HANDLE_VALUE) break;
    const DWORD error = GetLastError();
    const auto next = error == ERROR_SHARING_VIOLATION ? waits.Next() : std::nullopt;
    // A folder the user may not write: the save meets it itself.
    if (!next) return lock;
    Pause(*next);
  }
  // The system lets the lock go when the handle closes, and when the
  // program ends, however it ends; over SMB the server holds it.
  while (!LockFirstByte(file)) {
    const DWORD error = GetLastError();
    if (error != ERROR_LOCK_VIOLATION && error != ERROR_IO_PENDING) {
      // A share without byte-range locks: the save goes on as it would alone.
      CloseHandle(file);
      return lock;
    }
    const auto next = waits.Next();
    if (!next) {
      CloseHandle(file);
      return std::nullopt;
    }
    Pause(*next);
  }
  lock.handle_ = file;
  lock.held_ = true;
  return lock;
}

void SaveLock::Release() noexcept {
  if (!held_) return;
  // Let go at once: a close alone leaves the unlocking to the system's time.
  OVERLAPPED at{};
  UnlockFileEx(handle_, 0, 1, 0, &at);
  CloseHandle(handle_);
  held_ = false;
}

}  // namespace pelrax::platform
