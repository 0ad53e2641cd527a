#include "platform/file_replace.h"

#include <optional>

#include "platform/retry_waits.h"
#include "platform/temporary_file.h"
#include "platform/temporary_names.h"

namespace pelrax::platform {
namespace {

enum class SwapOutcome {
  kDone,            // the new content is in place
  kOldInPlace,      // the old content is in place, or a file the system did
                    // not show; the swap may be tried again
  kNothingInPlace,  // neither could be put back: keep the new content's file
};

struct SwapResult {
  SwapOutcome outcome;
  int error;
};

// One swap, and after a failure whatever puts a whole file back in place:
// a swap that moved the old file away and then stopped gets the backup
// back, or failing that the new content. Only a file that the system reports
// missing counts as gone: one that a passing error hides, such as a network
// share that drops, may still be there, and a file moved over it would take
// its place.
SwapResult SwapAndMend(const std::filesystem::path& target,
                       const std::filesystem::path& replacement,
                       const std::filesystem::path& backup, SwapStep swap, const FileCalls& calls) {
  const int error = swap(target, replacement, backup, calls);
  if (error == 0) return {SwapOutcome::kDone, 0};
  if (!IsMissing(target)) {
    // A swap that reports a failure after it went through.
    if (IsMissing(replacement)) return {SwapOutcome::kDone, 0};
    return {SwapOutcome::kOldInPlace, error};
  }
  if (calls.move(backup, target) == 0) return {SwapOutcome::kOldInPlace, error};
  if (calls.move(replacement, target) == 0) return {SwapOutcome::kDone, 0};
  return {SwapOutcome::kNothingInPlace, error};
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
// the file is back in place: the error names it meanwhile.
std::filesystem::path KeepNewContent(TemporaryFile& temporary, const std::filesystem::path& target,
                                     const FileCalls& calls) {
  const std::filesystem::path written = temporary.Path();
  temporary.Keep();
  std::filesystem::path kept = target;
  kept += ".new";
  return (calls.move(written, kept) == 0 ? kept : written).filename();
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
  if (error == 0) error = calls.move(replacement, target);
  if (error != 0) RemoveOwnFile(copy);
  return error;
}

int ReplaceFileContent(const std::filesystem::path& path, std::string_view bytes,
                       ContentWriter write, SwapStep swap, const FileCalls& calls) {
  const std::filesystem::path target = LongPathForm(path);
  // A rename succeeds over a missing or a read-only file, so both are tested
  // first: the replace fails as deleting the file would.
  if (const int error = CheckReplaceable(target)) throw FileError(error);
  RemoveLeftoverTemporaryFiles(target);

  TemporaryFile temporary(target);
  write(temporary.Handle(), bytes);
  temporary.Finish(target);

  const std::filesystem::path backup = BackupPathOf(target);
  RetryWaits waits(kSaveLockBudget);
  for (;;) {
    const SwapResult result = SwapAndMend(target, temporary.Path(), backup, swap, calls);
    if (result.outcome == SwapOutcome::kDone) {
      temporary.Keep();
      return KeepBackup(PendingBackupPathOf(backup), backup, waits, calls);
    }
    if (result.outcome == SwapOutcome::kNothingInPlace) {
      throw NothingInPlaceError(result.error, KeepNewContent(temporary, target, calls));
    }
    const auto wait = IsBriefLock(result.error, target) ? waits.Next() : std::nullopt;
    if (!wait) throw FileError(result.error);
    Pause(*wait);
  }
}

}  // namespace pelrax::platform
