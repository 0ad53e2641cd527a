#include "platform/shared_read_file.h"

#include <utility>

namespace pelrax::platform {

SharedReadFile::SharedReadFile(SharedReadFile&& other) noexcept
    : handle_(other.handle_), open_(std::exchange(other.open_, false)) {}

SharedReadFile& SharedReadFile::operator=(SharedReadFile&& other) noexcept {
  if (this != &other) {
    Close();
    handle_ = other.handle_;
    open_ = std::exchange(other.open_, false);
  }
  return *this;
}

SharedReadFile::~SharedReadFile() {
  Close();
}

}  // namespace pelrax::platform
