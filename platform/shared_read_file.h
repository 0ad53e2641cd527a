// A file opened for reading while other programs may read it too, but not
// write it. On Windows a file that another program holds for a moment is
// waited for, about a second.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/file_error.h"
#include "platform/native_file.h"
#include "platform/retry_waits.h"

namespace pelrax::platform {

// How the reading takes bytes from the open file: fills buffer with up to
// size bytes, sets done (0 at the end of the file) and returns 0, or the
// system's error number. Tests put a read in place that fails as a dropped
// network share or a locked range of the file does.
using ReadStep = int (*)(NativeFile file, char* buffer, std::size_t size, std::size_t& done);

// The system's read.
int SystemRead(NativeFile file, char* buffer, std::size_t size, std::size_t& done);

class SharedReadFile {
 public:
  // Empty when the file cannot be opened: missing, no access, held open for
  // writing by another program, or a folder. error then holds the system's
  // reason, for a folder one that IsNoFileError takes as no file there.
  static std::optional<SharedReadFile> Open(const std::filesystem::path& path, int& error,
                                            ReadStep read = SystemRead);
  static std::optional<SharedReadFile> Open(const std::filesystem::path& path,
                                            ReadStep read = SystemRead) {
    int ignored = 0;
    return Open(path, ignored, read);
  }

  SharedReadFile(SharedReadFile&& other) noexcept;
  SharedReadFile& operator=(SharedReadFile&& other) noexcept;
  SharedReadFile(const SharedReadFile&) = delete;
  SharedReadFile& operator=(const SharedReadFile&) = delete;
  ~SharedReadFile();

  // Reads up to size bytes into buffer and returns how many it read, 0 only
  // at the end of the file. A read that the system refuses throws FileError:
  // taken as the end, it would leave the values after it unread, unnoticed.
  std::size_t Read(char* buffer, std::size_t size);

  // After Read threw error: when another program holds a lock on part of the
  // file (Windows), waits, within what is left of the time that opening the
  // file began, puts the reading back at the start of the file and returns
  // true. False when the reading cannot go on.
  bool WaitToReadAgain(const FileError& error);

 private:
  SharedReadFile(NativeFile handle, ReadStep read, RetryWaits waits)
      : handle_(handle), read_(read), waits_(waits), open_(true) {}
  bool Rewind() noexcept;
  void Close() noexcept;

  NativeFile handle_{};
  ReadStep read_ = SystemRead;
  RetryWaits waits_{kLoadLockBudget};
  bool open_ = false;
};

// The whole file, or none where it cannot be opened or read to its end, or
// holds more than limit bytes; a lock on part of it is waited out as a load
// waits.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         ReadStep read = SystemRead,
                                         std::size_t limit = std::string::npos);

}  // namespace pelrax::platform
