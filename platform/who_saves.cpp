#include "platform/who_saves.h"

namespace pelrax::platform {

// Asked once: neither changes while the program runs, and the user's name
// can cost a look-up in the system's user lists at each save.
std::string CurrentUserName() {
  static const std::string name = SystemUserName();
  return name;
}

std::string MachineName() {
  static const std::string name = SystemMachineName();
  return name;
}

}  // namespace pelrax::platform
