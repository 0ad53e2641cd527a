/*
 * Gives an open file one owner at a time, with open_ telling whether this object is the one that
 * must close it. Reading goes through the replaceable step read_, and its errors become exceptions
 * that WaitToReadAgain can judge.
 */
#include "platform/shared_read_file.h"

#include <utility>

#include "platform/file_system.h"

namespace pelrax::platform {

// Clearing the other's open_ keeps its destructor from closing the handle taken over here.
SharedReadFile::SharedReadFile(SharedReadFile&& other) noexcept
    : handle_(other.handle_),
      read_(other.read_),
      waits_(other.waits_),
      open_(std::exchange(other.open_, false)) {}

SharedReadFile& SharedReadFile::operator=(SharedReadFile&& other) noexcept {
  if (this != &other) {
    // The handle held so far would leak if it were overwritten unclosed.
    Close();
    handle_ = other.handle_;
    read_ = other.read_;
    waits_ = other.waits_;
    open_ = std::exchange(other.open_, false);
  }
  return *this;
}

SharedReadFile::~SharedReadFile() {
  Close();
}

std::size_t SharedReadFile::Read(char* buffer, std::size_t size) {
  if (!open_) return 0;
  std::size_t done = 0;
  if (const int error = read_(handle_, buffer, size, done)) throw FileError(error);
  return done;
}

bool SharedReadFile::WaitToReadAgain(const FileError& error) {
  if (!open_ || !IsRangeLock(error.Code())) return false;
  const auto wait = waits_.Next();
  if (!wait) return false;
  Pause(*wait);
  // The program that locked the range may have written it meanwhile: what
  // was read before it no longer counts.
  return Rewind();
}

}  // namespace pelrax::platform
