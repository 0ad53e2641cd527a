#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_system.h"
#include "platform/save_lock.h"

namespace pelrax::platform {
namespace {

// Read access is enough for flock, so a lock file that someone marked
// read-only still serves.
int OpenLockFile(const std::filesystem::path& path) {
  for (;;) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EINTR) return fd;
  }
}

}  // namespace

std::optional<SaveLock> SaveLock::Take(const std::filesystem::path& target,
                                       std::chrono::milliseconds wait) {
  SaveLock lock;
  const int fd = OpenLockFile(SaveLockPathOf(target));
  if (fd < 0) return lock;
  RetryWaits waits(wait);
  // flock, not fcntl: its lock belongs to the open file, so two saves in
  // one process shut each other out as two programs do, and no close of
  // another descriptor of the file drops it. Over NFS the system maps it
  // to the server's byte-range lock.
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) {
      // A file system without locks: the save goes on as it would alone.
      ::close(fd);
      return lock;
    }
    const auto next = waits.Next();
    if (!next) {
      ::close(fd);
      return std::nullopt;
    }
    Pause(*next);
  }
  lock.handle_ = fd;
  lock.held_ = true;
  return lock;
}

void SaveLock::Release() noexcept {
  if (!held_) return;
  // Closing the only descriptor lets the lock go.
  ::close(handle_);
  held_ = false;
}

}  // namespace pelrax::platform
