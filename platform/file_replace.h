// Replacing a file's content so that a crash, a full disk, a failed write or
// another program holding the file never leaves it half written or gone.
#pragma once

#include <filesystem>
#include <string_view>
#include <utility>

#include "platform/file_error.h"
#include "platform/file_system.h"
#include "platform/native_file.h"

namespace pelrax::platform {

// Writes all of bytes to the open file or throws FileError.
void WriteAllToFile(NativeFile file, std::string_view bytes);

// How ReplaceFileContent writes the new content; tests put a writer in place
// that fails part-way, as a full disk does.
using ContentWriter = void (*)(NativeFile file, std::string_view bytes);

// The calls that a replace makes to copy and rename the files beside the
// target. Tests put calls in place that fail as Windows documents where Wine
// does not, or that stop between two steps.
struct FileCalls {
  int (*copy)(const std::filesystem::path& from, const std::filesystem::path& to) = CopyFileTo;
  int (*move)(const std::filesystem::path& from, const std::filesystem::path& to) = MoveOver;
};

// The step that puts replacement in place of target and keeps the old file's
// content for the backup: at PendingBackupPathOf(backup), from where the
// replace renames it to backup, or at backup itself. Returns 0, or the
// system's error number with whatever the failing call left on disk. Tests
// put a step in place that fails, or stops halfway.
using SwapStep = int (*)(const std::filesystem::path& target,
                         const std::filesystem::path& replacement,
                         const std::filesystem::path& backup, const FileCalls& calls);

// The old file is copied to PendingBackupPathOf(backup) and put on the disk,
// then the replacement is renamed over the old file in one step, which no
// kill can split: the file is never missing, not even for an instant.
int SystemSwap(const std::filesystem::path& target, const std::filesystem::path& replacement,
               const std::filesystem::path& backup, const FileCalls& calls);

// The previous content's place after a replace: "<target>.bak".
std::filesystem::path BackupPathOf(const std::filesystem::path& target);

// A replace that could put neither the old nor the new content in place of
// the file: the new content lies in the file KeptName() beside it, which no
// later replace removes where it could be renamed to "<target>.new".
class NothingInPlaceError : public FileError {
 public:
  NothingInPlaceError(int code, std::filesystem::path keptName)
      : FileError(code), keptName_(std::move(keptName)) {}
  const std::filesystem::path& KeptName() const { return keptName_; }

 private:
  std::filesystem::path keptName_;
};

// Replaces the content of the existing file at path with bytes. The new
// content goes to a temporary file in the same folder, created for its owner
// only, put on the disk and given what the reader needs of the old file;
// a copy of the old file, put on the disk, becomes the backup once the new
// one has taken its place. So the folder holds at every instant the complete
// old file or the complete new one.
//
// Returns 0 when the backup holds the file that this replace replaced.
// Otherwise the new content stands, and the backup, which could not be
// replaced, still holds an older file: the system's error number says why.
//
// Throws FileError, leaving the old file as it was and no temporary file
// behind, when the file is missing, when it is marked read-only, or when any
// step fails; NothingInPlaceError where nothing could be put back. Where the
// system reports a file as held by another program for a moment (Windows),
// the step is tried again for about two seconds in all first. Before it
// writes, it removes the files that an earlier, killed replace of the same
// file left beside it, and no other file.
int ReplaceFileContent(const std::filesystem::path& path, std::string_view bytes,
                       ContentWriter write = WriteAllToFile, SwapStep swap = SystemSwap,
                       const FileCalls& calls = FileCalls{});

}  // namespace pelrax::platform
