// What differs between Windows and the other systems, in one place.
#pragma once

#include <filesystem>
#include <string>

namespace pelrax::platform {

// The folder that holds the running program file.
std::filesystem::path ProgramFolder();

// Creates an empty file readable and writable by its owner only, if it does
// not exist yet. Best effort: a failure shows when the file is opened.
void CreateOwnerOnlyFile(const std::filesystem::path& path);

// The time separator of the user's regional settings: on Windows the
// locale's, elsewhere the one in the time format of the locale's LC_TIME.
std::string RegionalTimeSeparator();

// Whether the file's own permissions forbid writing it (mode bits, or the
// read-only attribute), whoever the user is.
bool IsMarkedReadOnly(const std::filesystem::path& path);

// The system's text for an error number of the C library (POSIX) or of
// GetLastError (Windows), without trailing blanks and full stops.
std::string SystemErrorText(int code);

}  // namespace pelrax::platform
