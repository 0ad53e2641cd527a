// A file operation that the system refused, with the system's error number.
#pragma once

#include <stdexcept>

namespace pelrax::platform {

class FileError : public std::runtime_error {
 public:
  // code: errno on POSIX, GetLastError on Windows. The message is the
  // system's text for it.
  explicit FileError(int code);
  int Code() const { return code_; }

 private:
  int code_;
};

}  // namespace pelrax::platform
