#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace pelrax {

// An I/O failure on the setup file: the system's text for the error, CR LF,
// and the file's path in square brackets.
class SetupFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  // systemText: without trailing blanks and full stops, as the platform gives it.
  SetupFileError(std::string_view systemText, const std::filesystem::path& path);
  // Where the new setup is not in the setup file: then a line that names the
  // file holding the new content, its path in square brackets (none where
  // newContent is empty). systemText may be the program's own text instead.
  SetupFileError(std::string_view systemText, const std::filesystem::path& path,
                 const std::filesystem::path& newContent);
};

// A replace that another program kept from the setup file all the time: the
// system's text and the path, then a line that says what to do.
SetupFileError HeldSetupFileError(std::string_view systemText, const std::filesystem::path& path);

// A replace whose new file took the setup file's place, and which could then
// not read the file back: it most likely holds the new content.
class SetupFileNotReadBackError : public SetupFileError {
 public:
  using SetupFileError::SetupFileError;
};

}  // namespace pelrax
