#include "platform/file_replace.h"

#include <optional>
#include <string>

#include "platform/retry_waits.h"
#include "platform/shared_read_file.h"
#include "platform/temporary_file.h"
#include "platform/temporary_names.h"

namespace pelrax::platform {
namespace {

enum class SwapOutcome {
  kDone,            // the new content is in place, to be read back
  kOldInPlace,      // nothing moved: the old content, or a file the system
                    // did not show, is in place; the swap may be tried again
  kOldPutBack,      // the swap lost the file, and its fresh copy is back
  kNothingInPlace,  // neither could be put back: keep the new content's file
  kFileGone,        // another program removed the file before it was copied
  kNewFileGone,     // another program removed the new content's file
};

// After a failed swap that left the file in place but took the new
// content's file away: the swap went through and then said no, or another
// program removed the new file, leaving the file as the fresh copy holds it.
SwapOutcome TellWhoTookTheNewFile(const std::filesystem::path& target,
                                  const std::filesystem::path& copy, std::string_view bytes) {
  const std::optional<std::string> now = ReadWholeFile(target);
  const std::optional<std::string> before = ReadWholeFile(copy);
  if (now && *now != bytes && before && *now == *before) {
    RemoveOwnFile(copy);
    return SwapOutcome::kNewFileGone;
  }
  // The swap went through, and the copy holds the file it replaced; a file
  // that holds neither is read back after the swap and reported.
  return SwapOutcome::kDone;
}

// Whatever puts a whole file back in place after a failed swap. A copy of
// the file at copy was made by this swap: where the file is gone too, the
// swap lost it, and the copy goes back, or failing that the new content.
// Without a copy, another program removed or renamed the file before the
// swap could copy it, and nothing is put in its place: a backup of an
// earlier save never is. Only a file that the system reports missing counts
// as gone: one that a passing error hides, such as a network share that
// drops, may still be there, and a file moved over it would take its place.
SwapOutcome Mend(const std::filesystem::path& target, const std::filesystem::path& replacement,
                 const std::filesystem::path& copy, std::string_view bytes,
                 const FileCalls& calls) {
  if (!IsMissing(target)) {
    if (IsMissing(replacement)) return TellWhoTookTheNewFile(target, copy, bytes);
    RemoveOwnFile(copy);
    return SwapOutcome::kOldInPlace;
  }
  if (!FileExists(copy)) return SwapOutcome::kFileGone;
  if (calls.move(copy, target) == 0) return SwapOutcome::kOldPutBack;
  if (calls.move(replacement, target) == 0) return SwapOutcome::kDone;
  return SwapOutcome::kNothingInPlace;
}

// The copy of the old file takes the backup's name. A brief hold on the
// backup is waited out within the save's time; where the backup still
// cannot be replaced, the copy goes, the older backup stays and its error
// comes back: the save stands.
int KeepBackup(const std::filesystem::path& copy, const std::filesystem::path& backup,
               RetryWaits& waits, const FileCalls& calls) {
  for (;;) {
    const int error = calls.move(copy, backup);
    if (error == 0) return 0;
    const auto wait = IsBriefLock(error, backup) ? waits.Next() : std::nullopt;
    if (!wait) {
      RemoveOwnFile(copy);
      return error;
    }
    Pause(*wait);
  }
}

// The new content's file, the only whole copy of it, is kept under a name
// that the clean-up of a later replace leaves. Where even that rename fails,
// it stays under its temporary name, and a later replace removes it once
// the file is back in place: the path names it meanwhile.
std::filesystem::path KeepNewContent(TemporaryFile& temporary, const std::filesystem::path& target,
                                     const FileCalls& calls) {
  const std::filesystem::path written = temporary.Path();
  temporary.Keep();
  std::filesystem::path kept = target;
  kept += ".new";
  return calls.move(written, kept) == 0 ? kept : written;
}

// Where the new content's file is gone, the content is written again to be
// kept; empty where that fails too.
std::filesystem::path WriteNewContentToKeep(const std::filesystem::path& target,
                                            std::string_view bytes, ContentWriter write,
                                            const FileCalls& calls) {
  try {
    TemporaryFile again(target);
    write(again.Handle(), bytes);
    again.Finish(target);
    return KeepNewContent(again, target, calls);
  } catch (const FileError&) {
    return {};
  }
}

// A path for a person to read: without the long form's "\\?\".
std::filesystem::path Shown(const std::filesystem::path& kept, const std::filesystem::path& file) {
  return kept.empty() ? kept : file.parent_path() / kept.filename();
}

}  // namespace

std::filesystem::path BackupPathOf(const std::filesystem::path& target) {
  std::filesystem::path backup = target;
  backup += ".bak";
  return backup;
}

int SystemSwap(const std::filesystem::path& target, const std::filesystem::path& replacement,
               const std::filesystem::path& backup, const FileCalls& calls) {
  // The backup is a copy, not a hard link: a link would share the old
  // file's locks, so that another program reading it would block the
  // backup's rename. The copy takes the backup's place only once the new
  // file is in place, so that a failed save leaves the older backup.
  const std::filesystem::path copy = PendingBackupPathOf(backup);
  // A copy that a killed save left is the program's own. Windows refuses to
  // copy over it where it carries the hidden or read-only mark that it
  // copied from the setup file.
  RemoveOwnFile(copy);
  int error = calls.copy(target, copy);
  // On the disk before it can become the backup, so that a power cut never
  // leaves a backup of garbage.
  if (error == 0) error = FlushToDisk(copy);
  if (error != 0) {
    RemoveOwnFile(copy);
    return error;
  }
  return calls.move(replacement, target);
}

int ReplaceFileContent(const std::filesystem::path& path, std::string_view bytes,
                       ContentWriter write, SwapStep swap, const FileCalls& calls,
                       BackupKeeping backupKeeping) {
  const std::filesystem::path file = FileBehindLinks(path);
  const std::filesystem::path target = LongPathForm(file);
  // A rename succeeds over a missing or a read-only file, so both are tested
  // first: the replace fails as deleting the file would.
  if (const int error = CheckReplaceable(target)) throw FileError(error);
  RemoveLeftoverTemporaryFiles(target);

  TemporaryFile temporary(target);
  write(temporary.Handle(), bytes);
  temporary.Finish(target);

  const std::filesystem::path backup = BackupPathOf(target);
  const std::filesystem::path copy = PendingBackupPathOf(backup);
  RetryWaits waits(kSaveLockBudget);
  for (;;) {
    const int error = swap(target, temporary.Path(), backup, calls);
    const SwapOutcome outcome =
        error == 0 ? SwapOutcome::kDone : Mend(target, temporary.Path(), copy, bytes, calls);
    switch (outcome) {
      case SwapOutcome::kDone:
        break;
      case SwapOutcome::kOldInPlace: {
        const auto wait = IsBriefLock(error, target) ? waits.Next() : std::nullopt;
        if (!wait) throw FileError(error);
        Pause(*wait);
        continue;
      }
      case SwapOutcome::kOldPutBack:
        throw FileError(error);
      case SwapOutcome::kNothingInPlace: {
        // The fresh copy, the file replaced, outlasts the next clean-up.
        if (calls.move(copy, backup) != 0) RemoveOwnFile(copy);
        throw NothingInPlaceError(error, Shown(KeepNewContent(temporary, target, calls), file));
      }
      case SwapOutcome::kFileGone:
        throw InterferedError(Interference::kFileGone, error,
                              Shown(KeepNewContent(temporary, target, calls), file));
      case SwapOutcome::kNewFileGone:
        throw InterferedError(Interference::kNewFileGone, error,
                              Shown(WriteNewContentToKeep(target, bytes, write, calls), file));
    }
    break;
  }
  temporary.Keep();

  // Only what the file holds now counts: another program may have changed
  // it, or a swap that said yes may not have gone through.
  const std::optional<std::string> written = ReadWholeFile(target);
  int backupError = 0;
  if (backupKeeping == BackupKeeping::kTakesReplacedFile) {
    if (FileExists(copy)) backupError = KeepBackup(copy, backup, waits, calls);
  } else {
    // The copy was there to mend a swap that lost the file; the backup keeps
    // the older setup that differs from the file.
    RemoveOwnFile(copy);
  }
  if (!written || *written != bytes) {
    const Interference what =
        written || IsMissing(target) ? Interference::kOtherContent : Interference::kNotReadBack;
    throw InterferedError(what, 0, Shown(WriteNewContentToKeep(target, bytes, write, calls), file));
  }
  return backupError;
}

}  // namespace pelrax::platform
