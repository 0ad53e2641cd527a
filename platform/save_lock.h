// The lock that makes the saves of the setup file one at a time, among the
// window and any number of console runs, on this machine or over a network
// share: the system's own lock on a small file beside the setup file, which
// the system drops when the holder ends, however it ends.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

#include "platform/native_file.h"
#include "platform/retry_waits.h"

namespace pelrax::platform {

// The lock file of the file at target: "<target>.lock". It stays when the
// lock is let go: removing it then would race a save that has just opened it.
std::filesystem::path SaveLockPathOf(const std::filesystem::path& target);

class SaveLock {
 public:
  // Takes the lock of target, waiting up to wait for a save that holds it.
  // None when another save still holds it then. A lock file that cannot be
  // made or opened (a folder the user may not write) gives a lock that
  // holds nothing: the save then meets that folder itself and says so.
  static std::optional<SaveLock> Take(const std::filesystem::path& target,
                                      std::chrono::milliseconds wait = kSaveLockBudget);

  // A lock that holds nothing, for a save that needs none.
  static SaveLock Unlocked() { return SaveLock(); }

  SaveLock(SaveLock&& other) noexcept;
  SaveLock& operator=(SaveLock&& other) noexcept;
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;
  ~SaveLock();

  // Whether the system holds the lock for this program.
  bool Holds() const { return held_; }

 private:
  SaveLock() = default;
  void Release() noexcept;

  NativeFile handle_{};
  bool held_ = false;
};

}  // namespace pelrax::platform
