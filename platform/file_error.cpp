/*
 * Turns a system error number into an exception carrying its text.
 */
#include "platform/file_error.h"

#include "platform/system_error_text.h"

namespace pelrax::platform {

FileError::FileError(int code) : std::runtime_error(SystemErrorText(code)), code_(code) {}

}  // namespace pelrax::platform
