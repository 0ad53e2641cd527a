// The field table's file, as the store finds it in the program's folder.
#pragma once

#include <filesystem>

namespace pelrax::platform {

// Prepares the field table's file before the store opens it. On POSIX it
// creates the file, if it does not exist yet, readable and writable by its
// owner only. On Windows it does nothing: the store creates the file, which
// takes the access list that the program folder hands down, as the setup
// file beside it does (the same password stands there in the clear for the
// reader program). Best effort: a failure shows when the file is opened.
void CreateTableFile(const std::filesystem::path& path);

}  // namespace pelrax::platform
