// The command line of a console program as UTF-8, whatever the system's code
// page: a folder or a value with æ, ø or å arrives whole.
#pragma once

#include <string>
#include <vector>

namespace pelrax::platform {

// Every argument, the program's name first, as UTF-8. On Windows they are
// taken from the wide command line, never from the ANSI argv, which turns a
// letter outside the code page into "?".
std::vector<std::string> Utf8Arguments(int argc, char** argv);

}  // namespace pelrax::platform
