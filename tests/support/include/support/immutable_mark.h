// A file or a folder that not even root can change, as long as this lives:
// the file system's immutable flag (chattr +i), taken off again however the
// test ends. Running as root, mode bits stop nothing. Made() is false where
// the file system (or Windows) has no such flag.
#pragma once

#include <filesystem>
#include <utility>

#ifndef _WIN32
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace pelrax::testing {

class ImmutableMark {
 public:
  explicit ImmutableMark(std::filesystem::path path) : path_(std::move(path)) { made_ = Set(true); }
  ~ImmutableMark() { TakeOff(); }
  ImmutableMark(const ImmutableMark&) = delete;
  ImmutableMark& operator=(const ImmutableMark&) = delete;

  bool Made() const { return made_; }

  // Ends the mark before this goes, as the other program's hold ends.
  void TakeOff() {
    if (made_) made_ = !Set(false);
  }

 private:
  bool Set(bool on) {
#ifdef _WIN32
    (void)on;
    return false;
#else
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
#endif
  }

  std::filesystem::path path_;
  bool made_ = false;
};

}  // namespace pelrax::testing
