// While it lives, the process acts as the user nobody when it runs as root,
// so that a file's or a folder's missing permission holds for it too.
#pragma once

#ifndef _WIN32
#include <sys/types.h>
#include <unistd.h>
#endif

namespace pelrax::testing {

class UnprivilegedUser {
 public:
  explicit UnprivilegedUser(bool wanted) {
#ifndef _WIN32
    if (wanted && geteuid() == 0 && setegid(kNobody) == 0) {
      active_ = seteuid(kNobody) == 0;
      if (!active_) (void)setegid(0);
    } else if (wanted) {
      active_ = geteuid() != 0;
    }
#else
    (void)wanted;
#endif
  }
  ~UnprivilegedUser() {
#ifndef _WIN32
    if (active_ && geteuid() == kNobody) {
      (void)seteuid(0);
      (void)setegid(0);
    }
#endif
  }
  UnprivilegedUser(const UnprivilegedUser&) = delete;
  UnprivilegedUser& operator=(const UnprivilegedUser&) = delete;

  bool Active() const {
    return active_;
  }

 private:
#ifndef _WIN32
  static constexpr uid_t kNobody = 65534;
#endif
  bool active_ = false;
};

}  // namespace pelrax::testing
