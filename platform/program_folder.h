// Where the program lies: its folder holds the field table and the setup file.
#pragma once

#include <filesystem>

namespace pelrax::platform {

// The folder that holds the running program file.
std::filesystem::path ProgramFolder();

}  // namespace pelrax::platform
