#include "platform/console_arguments.h"

namespace pelrax::platform {

// The arguments are bytes as the shell gave them: UTF-8 here.
std::vector<std::string> Utf8Arguments(int argc, char** argv) {
  return std::vector<std::string>(argv, argv + argc);
}

}  // namespace pelrax::platform
