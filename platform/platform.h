// What differs between Windows and the other systems, in one place.
#pragma once

#include <filesystem>
#include <string>

namespace pelrax::platform {

// The folder that holds the running program file.
std::filesystem::path ProgramFolder();

// Prepares the field table's file before the store opens it. On POSIX it
// creates the file, if it does not exist yet, readable and writable by its
// owner only. On Windows it does nothing: the store creates the file, which
// takes the access list that the program folder hands down, as the setup
// file beside it does (the same password stands there in the clear for the
// reader program). Best effort: a failure shows when the file is opened.
void CreateTableFile(const std::filesystem::path& path);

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
