// Who saves the setup file, for the history of its earlier setups.
#pragma once

#include <string>

namespace pelrax::platform {

// The name of the user this program runs as, UTF-8; empty where the system
// does not say.
std::string CurrentUserName();

// The name of the machine, UTF-8; empty where the system does not say.
std::string MachineName();

// The same, asked of the system each time: the per-system halves of the two
// above (who_saves_posix.cpp, who_saves_windows.cpp).
std::string SystemUserName();
std::string SystemMachineName();

}  // namespace pelrax::platform
