#include <pwd.h>
#include <unistd.h>

#include <array>
#include <string>
#include <vector>

#include "platform/who_saves.h"

namespace pelrax::platform {

namespace {

std::string AskUserName() {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
      found != nullptr) {
    return found->pw_name;
  }
  return {};
}

std::string AskMachineName() {
  std::array<char, 256> name{};
  if (::gethostname(name.data(), name.size() - 1) != 0) return {};
  return name.data();
}

}  // namespace

// Asked once: neither changes while the program runs, and the user's name
// can cost a look-up in the system's user lists at each save.
std::string CurrentUserName() {
  static const std::string name = AskUserName();
  return name;
}

std::string MachineName() {
  static const std::string name = AskMachineName();
  return name;
}

}  // namespace pelrax::platform
