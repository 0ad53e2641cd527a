#pragma once

#include <stdexcept>

namespace pelrax {

// An I/O failure on the setup file: the system's text for the error, CR LF,
// and the file's path in square brackets.
class SetupFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace pelrax
