// The system's error numbers that tests make files fail with or expect, on
// each system: errno on POSIX, GetLastError on Windows.
#pragma once

#ifndef _WIN32
#include <cerrno>
#endif

namespace pelrax::testing {

#ifdef _WIN32
inline constexpr int kFileNotFound = 2;      // ERROR_FILE_NOT_FOUND
inline constexpr int kAccessDenied = 5;      // ERROR_ACCESS_DENIED
inline constexpr int kWriteProtected = 19;   // ERROR_WRITE_PROTECT
inline constexpr int kImmutableRefusal = 5;  // never met: Windows has no immutable flag
#else
inline constexpr int kFileNotFound = ENOENT;
inline constexpr int kAccessDenied = EACCES;
inline constexpr int kWriteProtected = EROFS;
inline constexpr int kImmutableRefusal = EPERM;
#endif

}  // namespace pelrax::testing
