// A file opened for reading while other programs may read it too, but not
// write it. On Windows a file that another program holds for a moment is
// waited for, about a second.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>

#include "platform/native_file.h"

namespace pelrax::platform {

class SharedReadFile {
 public:
  // Empty when the file cannot be opened, whatever the cause: missing, no
  // access, held open for writing by another program, or a folder.
  static std::optional<SharedReadFile> Open(const std::filesystem::path& path);

  SharedReadFile(SharedReadFile&& other) noexcept;
  SharedReadFile& operator=(SharedReadFile&& other) noexcept;
  SharedReadFile(const SharedReadFile&) = delete;
  SharedReadFile& operator=(const SharedReadFile&) = delete;
  ~SharedReadFile();

  // Reads up to size bytes into buffer and returns how many it read: 0 at the
  // end of the file, and after a read error, which ends the reading as the
  // end of the file does.
  std::size_t Read(char* buffer, std::size_t size);

 private:
  explicit SharedReadFile(NativeFile handle) : handle_(handle), open_(true) {}
  void Close() noexcept;

  NativeFile handle_{};
  bool open_ = false;
};

}  // namespace pelrax::platform
