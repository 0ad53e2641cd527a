// The system's own words for an error number.
#pragma once

#include <string>

namespace pelrax::platform {

// The system's text for an error number of the C library (POSIX) or of
// GetLastError (Windows), without trailing blanks and full stops.
std::string SystemErrorText(int code);

}  // namespace pelrax::platform
