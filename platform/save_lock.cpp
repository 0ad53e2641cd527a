/*
 * Names the lock file and moves a held lock between SaveLock objects, so that only one of them
 * releases it.
 */
#include "platform/save_lock.h"

#include <utility>

namespace pelrax::platform {

std::filesystem::path SaveLockPathOf(const std::filesystem::path& target) {
  std::filesystem::path lock = target;
  lock += ".lock";
  return lock;
}

SaveLock::SaveLock(SaveLock&& other) noexcept
    : handle_(other.handle_), held_(std::exchange(other.held_, false)) {}

SaveLock& SaveLock::operator=(SaveLock&& other) noexcept {
  if (this != &other) {
    // Overwriting handle_ first would leave the old lock held.
    Release();
    handle_ = other.handle_;
    held_ = std::exchange(other.held_, false);
  }
  return *this;
}

SaveLock::~SaveLock() {
  Release();
}

}  // namespace pelrax::platform
