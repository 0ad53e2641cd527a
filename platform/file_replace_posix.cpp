#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_error.h"
#include "platform/file_replace.h"
#include "platform/file_system.h"

namespace pelrax::platform {
namespace {

// The old file under the backup's name as well: a hard link where the file
// system has them, a copy elsewhere. Made under a name of its own first, so
// that an older backup is replaced in one step.
int KeepAsBackup(const std::filesystem::path& target, const std::filesystem::path& backup) {
  std::filesystem::path fresh = backup;
  fresh += ".new";
  ::unlink(fresh.c_str());
  if (::link(target.c_str(), fresh.c_str()) != 0) {
    std::error_code error;
    std::filesystem::copy_file(target, fresh, error);
    if (error) return error.value();
  }
  return MoveOver(fresh, backup);
}

}  // namespace

void WriteAllToFile(NativeFile file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t done = ::write(file, bytes.data(), bytes.size());
    if (done < 0) {
      if (errno == EINTR) continue;
      throw FileError(errno);
    }
    if (done == 0) throw FileError(ENOSPC);
    bytes.remove_prefix(static_cast<std::size_t>(done));
  }
}

int SystemSwap(const std::filesystem::path& target, const std::filesystem::path& replacement,
               const std::filesystem::path& backup) {
  if (const int error = KeepAsBackup(target, backup)) return error;
  // rename replaces the old file in one step: no instant without it.
  return MoveOver(replacement, target);
}

}  // namespace pelrax::platform
