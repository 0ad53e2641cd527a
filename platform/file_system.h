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

// The file that a save through path replaces: on POSIX the file that a
// symbolic link at path points to, so that the link stays a link; otherwise,
// and where the link leads nowhere, path itself.
std::filesystem::path FileBehindLinks(const std::filesystem::path& path);

// 0 when a file is at path whose own marks let it be replaced; otherwise the
// error that deleting it would give: missing, a folder, or marked read-only.
int CheckReplaceable(const std::filesystem::path& path);

// Whether the file's own permissions forbid writing it (mode bits, or the
// read-only attribute), whoever the user is.
bool IsMarkedReadOnly(const std::filesystem::path& path);

// Whether a file (not a folder) is at path.
bool FileExists(const std::filesystem::path& path);

// Whether the system says that nothing is at path: "file not found" or
// "path not found" only. Any other error, such as a network share that drops
// for a moment, says nothing about the file.
bool IsMissing(const std::filesystem::path& path);

// Whether error is the system's "file not found" or "path not found".
bool IsNotFoundError(int error);

// Whether error, from opening a file, says that no file is there: not found,
// path not found, or a folder in the file's place.
bool IsNoFileError(int error);

// Whether error says that another program holds the file open and does not
// share it (Windows' sharing and lock violations). Never on POSIX, where
// nothing holds a file against another program's open.
bool IsHeldError(int error);

// Whether error says that the system refuses this program the file for lack
// of rights: no access, marked read-only, an immutable flag, a read-only disk.
bool IsNoRightsError(int error);

// The error that opening the existing file at path for reading and writing
// would give this program; 0 when it may, or when no file is seen there (a
// folder in the path that cannot be searched is the folder's matter). On
// POSIX it asks without opening the file, whose close would drop the locks
// that the store holds on it.
int ReadWriteRefusal(const std::filesystem::path& path);

// Renames from to to, replacing a file there, as one step that lasts.
int MoveOver(const std::filesystem::path& from, const std::filesystem::path& to);

// Renames from to to, replacing a file there, without waiting for the
// disk: the rename lasts once the folder is put on the disk, which a later
// MoveOver into the same folder does.
int RenameOver(const std::filesystem::path& from, const std::filesystem::path& to);

// Copies the file at from to a file at to, replacing one there.
int CopyFileTo(const std::filesystem::path& from, const std::filesystem::path& to);

// Puts the file's bytes on the disk, so that they last a power cut.
int FlushToDisk(const std::filesystem::path& path);

// Removes the file; false when it stays.
bool RemoveFile(const std::filesystem::path& path);

// Removes a file that the program itself made, whatever marks it carries
// (read-only, hidden, system), which it may have copied from the setup
// file; false when it stays.
bool RemoveOwnFile(const std::filesystem::path& path);

// The names of the files in folder as UTF-8, without a name that does not
// convert; empty when the folder cannot be listed.
std::vector<std::string> FileNamesIn(const std::filesystem::path& folder);

// Whether error says that another program holds the file at path for a
// moment (an antivirus scan, the reader program), so that trying again soon
// may succeed. Never on POSIX, where nothing locks a file against a rename.
bool IsBriefLock(int error, const std::filesystem::path& path);

// Whether error says that another program holds a lock on the part of the
// file that a read met (LockFileEx on Windows), which the reader program
// holds for a moment. Never on POSIX, where such locks bind no reader.
bool IsRangeLock(int error);

// Waits on the calling thread.
void Pause(std::chrono::milliseconds wait);

}  // namespace pelrax::platform
