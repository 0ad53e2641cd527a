// The files that the console's command line names beside the setup files:
// a values file, a list of folders, a report. Their names are UTF-8.
#pragma once

#include <optional>
#include <string>

namespace pelrax {

// The file's bytes; none where it cannot be read.
std::optional<std::string> ReadNamedFile(const std::string& utf8Name);

// Writes bytes as the whole file; the system's reason where it cannot.
std::optional<std::string> WriteNamedFile(const std::string& utf8Name, const std::string& bytes);

}  // namespace pelrax
