#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/file_error.h"
#include "platform/file_system.h"
#include "platform/temporary_file.h"

namespace pelrax::platform {

TemporaryFile::TemporaryFile(const std::filesystem::path& target) {
  static constexpr std::string_view kSuffix = ".tmp";
  std::string name =
      target.native() + "." + std::string(kTemporaryMarkStart) + "XXXXXX" + std::string(kSuffix);
  // Readable and writable by its owner only while it is written: it holds
  // the password.
  const int fd = ::mkostemps(name.data(), static_cast<int>(kSuffix.size()), O_CLOEXEC);
  if (fd < 0) throw FileError(errno);
  path_ = name;
  handle_ = fd;
  open_ = true;
}

bool IsTemporaryFileMark(std::string_view mark) {
  // "saving-XXXXXX": mkostemps fills in letters and digits.
  if (!mark.starts_with(kTemporaryMarkStart)) return false;
  mark.remove_prefix(kTemporaryMarkStart.size());
  return mark.size() == 6 && std::all_of(mark.begin(), mark.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
         });
}

TemporaryFile::~TemporaryFile() {
  Close();
  if (!path_.empty()) ::unlink(path_.c_str());
}

void TemporaryFile::Close() noexcept {
  if (open_) ::close(handle_);
  open_ = false;
}

void TemporaryFile::Finish(const std::filesystem::path& target, Durability durability) {
  // The reader program must be able to read the file as it read the old one.
  // Where no old file is left, the new one stays its owner's alone.
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0) {
    if (::fchmod(handle_, old.st_mode & 0777) != 0) throw FileError(errno);
  } else if (!IsNotFoundError(errno)) {
    throw FileError(errno);
  }
  if (durability == Durability::kOnDisk && ::fsync(handle_) != 0) throw FileError(errno);
  open_ = false;
  if (::close(handle_) != 0) throw FileError(errno);
}

}  // namespace pelrax::platform
