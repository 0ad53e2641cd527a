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
// content for the backup at PendingBackupPathOf(backup), from where the
// replace renames it to backup. Returns 0, or the system's error number with
// whatever the failing call left on disk; a copy left at the pending
// backup's place is a whole copy of the file being replaced, from which the
// replace mends a swap that lost the file. Tests put a step in place that
// fails, or stops halfway.
using SwapStep = int (*)(const std::filesystem::path& target,
                         const std::filesystem::path& replacement,
                         const std::filesystem::path& backup, const FileCalls& calls);

// The old file is copied to PendingBackupPathOf(backup) and put on the disk,
// then the replacement is renamed over the old file in one step, which no
// kill can split: the file is never missing, not even for an instant. Where
// the rename fails, the copy stays for the replace to mend from.
int SystemSwap(const std::filesystem::path& target, const std::filesystem::path& replacement,
               const std::filesystem::path& backup, const FileCalls& calls);

// The previous content's place after a replace: "<target>.bak".
std::filesystem::path BackupPathOf(const std::filesystem::path& target);

// A replace that could put neither the old nor the new content in place of
// the file: the new content lies in the file KeptPath() beside it, which no
// later replace removes where it could be renamed to "<target>.new".
class NothingInPlaceError : public FileError {
 public:
  NothingInPlaceError(int code, std::filesystem::path keptPath)
      : FileError(code), keptPath_(std::move(keptPath)) {}
  const std::filesystem::path& KeptPath() const { return keptPath_; }
  std::filesystem::path KeptName() const { return keptPath_.filename(); }

 private:
  std::filesystem::path keptPath_;
};

// What another program did to a replace, found by the files it left.
enum class Interference {
  // The file was removed or renamed while it was copied for the backup;
  // nothing is put in its place.
  kFileGone,
  // The new content's file was removed before it took the file's place;
  // the file is unchanged.
  kNewFileGone,
  // Read back after the swap, the file does not hold the new content: it
  // was changed or removed.
  kOtherContent,
  // The file could not be read back after the swap.
  kNotReadBack,
};

// A replace that another program undid or kept from its end: the new
// content lies in KeptPath(), "<target>.new" where it could be kept or
// written there, empty where it could not.
class InterferedError : public FileError {
 public:
  InterferedError(Interference what, int code, std::filesystem::path keptPath)
      : FileError(code), what_(what), keptPath_(std::move(keptPath)) {}
  Interference What() const { return what_; }
  const std::filesystem::path& KeptPath() const { return keptPath_; }

 private:
  Interference what_;
  std::filesystem::path keptPath_;
};

// What the backup beside the file holds after a replace.
enum class BackupKeeping {
  // The file that this replace replaced.
  kTakesReplacedFile,
  // What it held before: the file replaced holds the same setup as the new
  // one, so the backup stays the last setup that differed.
  kStaysAsItIs,
};

// Replaces the content of the existing file at path with bytes; through a
// symbolic link, the content of the file it points to, in that file's
// folder, where the temporary file and the backup lie too. The new content
// goes to a temporary file in the same folder, created for its owner only,
// put on the disk and given what the reader needs of the old file (its
// permissions among them); a copy of the old file, put on the disk, becomes
// the backup once the new one has taken its place. So the folder holds at
// every instant the complete old file or the complete new one. A swap that
// lost the file is mended from that copy, never from an older backup.
//
// Returns 0 when the file, read back, holds bytes and the backup holds what
// backupKeeping asks. Otherwise the new content stands, and the
// backup, which could not be replaced, still holds an older file: the
// system's error number says why.
//
// Throws FileError, leaving the old file as it was and no temporary file
// behind, when the file is missing, when it is marked read-only, or when any
// step fails; NothingInPlaceError where nothing could be put back;
// InterferedError where another program removed or changed a file of the
// replace. Where the system reports a file as held by another program for a
// moment (Windows), the step is tried again for about two seconds in all
// first; a swap that had to be mended is not tried again. Before it writes,
// it removes the files that an earlier, killed replace of the same file
// left beside it, and no other file.
//
// The clean-up assumes that no other replace of the file runs: callers that
// may meet another program's save hold the file's SaveLock.
int ReplaceFileContent(const std::filesystem::path& path, std::string_view bytes,
                       ContentWriter write = WriteAllToFile, SwapStep swap = SystemSwap,
                       const FileCalls& calls = FileCalls{},
                       BackupKeeping backupKeeping = BackupKeeping::kTakesReplacedFile);

}  // namespace pelrax::platform
