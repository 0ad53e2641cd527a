// The system's handle of an open file.
#pragma once

namespace pelrax::platform {

#ifdef _WIN32
using NativeFile = void*;  // HANDLE
#else
using NativeFile = int;  // file descriptor
#endif

}  // namespace pelrax::platform
