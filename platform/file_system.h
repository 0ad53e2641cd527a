// The file operations that the safe replace and the reader build on, each as
// the system offers it. Failures come back as the system's error number (0
// for none), so that a caller can tell a brief lock from a lasting refusal.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace pelrax::platform {

// The path in the form the system's calls take beyond 260 characters: on
// Windows the "\\?\" form of an absolute path, elsewhere the path itself.
std::filesystem::path LongPathForm(const std::filesystem::path& path);

// 0 when a file is at path whose own marks let it be replaced; otherwise the
// error that deleting it would give: missing, a folder, or marked read-only.
int CheckReplaceable(const std::filesystem::path& path);

// Whether a file (not a folder) is at path.
bool FileExists(const std::filesystem::path& path);

// Renames from to to, replacing a file there, as one step that lasts.
int MoveOver(const std::filesystem::path& from, const std::filesystem::path& to);

// Copies the file at from to a file at to, replacing one there.
int CopyFileTo(const std::filesystem::path& from, const std::filesystem::path& to);

// Removes the file; false when it stays.
bool RemoveFile(const std::filesystem::path& path);

// The names of the files in folder; empty when it cannot be listed.
std::vector<std::string> FileNamesIn(const std::filesystem::path& folder);

// Whether error says that another program holds the file at path for a
// moment (an antivirus scan, the reader program), so that trying again soon
// may succeed. Never on POSIX, where nothing locks a file against a rename.
bool IsBriefLock(int error, const std::filesystem::path& path);

// Waits on the calling thread.
void Pause(std::chrono::milliseconds wait);

}  // namespace pelrax::platform
