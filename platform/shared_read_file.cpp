/*
 * Reads a file in blocks through a replaceable read step, starting over when a locked range
 * interrupts it. Read throws the step's error number as FileError. WaitToReadAgain waits and
 * rewinds where it can, and ReadWholeFile loops over the two.
 */
#include "platform/shared_read_file.h"

#include <string>
#include <utility>

#include "platform/file_system.h"

namespace pelrax::platform {

SharedReadFile::SharedReadFile(SharedReadFile&& other) noexcept
    : handle_(other.handle_),
      read_(other.read_),
      waits_(other.waits_),
      open_(std::exchange(other.open_, false)) {}

SharedReadFile& SharedReadFile::operator=(SharedReadFile&& other) noexcept {
  if (this != &other) {
    Close();
    handle_ = other.handle_;
    read_ = other.read_;
    // What is left of the waiting budget moves along, so a move grants no new time.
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

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, ReadStep read,
                                         std::size_t limit) {
  std::optional<SharedReadFile> file = SharedReadFile::Open(path, read);
  if (!file) return std::nullopt;
  std::string bytes;
  char block[4096];
  for (;;) {
    try {
      const std::size_t done = file->Read(block, sizeof block);
      if (done == 0) return bytes;
      // The subtraction cannot wrap, as bytes never outgrows limit: with limit 10 and 8 bytes
      // held, a block of 3 gives none.
      if (done > limit - bytes.size()) return std::nullopt;
      bytes.append(block, done);
    } catch (const FileError& error) {
      if (!file->WaitToReadAgain(error)) return std::nullopt;
      // The file is back at its start, so bytes kept here would appear twice.
      bytes.clear();
    }
  }
}

}  // namespace pelrax::platform
