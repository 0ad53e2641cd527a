/*
 * Turns the C library's text for an error number into a trimmed message.
 */
#include <cstring>
#include <string>

#include "platform/system_error_text.h"
#include "platform/trim_blanks_and_stops.h"

namespace pelrax::platform {

std::string SystemErrorText(int code) {
  return TrimTrailingBlanksAndStops(std::strerror(code));
}

}  // namespace pelrax::platform
