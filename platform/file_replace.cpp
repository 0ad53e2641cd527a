#include "platform/file_replace.h"

#include "platform/file_error.h"
#include "platform/file_system.h"
#include "platform/retry_waits.h"
#include "platform/temporary_file.h"
#include "platform/temporary_names.h"

namespace pelrax::platform {
namespace {

enum class SwapOutcome {
  kDone,            // the new content is in place
  kOldInPlace,      // the old content is in place; the swap may be tried again
  kNothingInPlace,  // neither could be put back: keep the new content's file
};

struct SwapResult {
  SwapOutcome outcome;
  int error;
};

// One swap, and after a failure whatever puts a whole file back in place:
// a swap that moved the old file away and then stopped gets the backup
// back, or failing that the new content.
SwapResult SwapAndMend(const std::filesystem::path& target,
                       const std::filesystem::path& replacement,
                       const std::filesystem::path& backup, SwapStep swap) {
  const int error = swap(target, replacement, backup);
  if (error == 0) return {SwapOutcome::kDone, 0};
  if (FileExists(target)) {
    // A swap that reports a failure after it went through.
    if (!FileExists(replacement)) return {SwapOutcome::kDone, 0};
    return {SwapOutcome::kOldInPlace, error};
  }
  if (FileExists(backup) && MoveOver(backup, target) == 0) return {SwapOutcome::kOldInPlace, error};
  if (MoveOver(replacement, target) == 0) return {SwapOutcome::kDone, 0};
  return {SwapOutcome::kNothingInPlace, error};
}

}  // namespace

std::filesystem::path BackupPathOf(const std::filesystem::path& target) {
  std::filesystem::path backup = target;
  backup += ".bak";
  return backup;
}

int SystemSwap(const std::filesystem::path& target, const std::filesystem::path& replacement,
               const std::filesystem::path& backup) {
  // The backup is a copy, not a hard link: a link would share the old
  // file's locks, so that another program reading it would block the
  // backup's rename. The copy takes the backup's place only once the new
  // file is in place, so that a failed save leaves the older backup.
  std::filesystem::path copy = backup;
  copy += ".new";
  int error = CopyFileTo(target, copy);
  if (error == 0) error = MoveOver(replacement, target);
  if (error != 0) {
    RemoveFile(copy);
    return error;
  }
  // The save stands even where the backup cannot be renamed (held open, or
  // marked read-only); a copy left behind is cleared by the next save.
  if (MoveOver(copy, backup) != 0) RemoveFile(copy);
  return 0;
}

void ReplaceFileContent(const std::filesystem::path& path, std::string_view bytes,
                        ContentWriter write, SwapStep swap) {
  const std::filesystem::path target = LongPathForm(path);
  // A rename succeeds over a missing or a read-only file, so both are tested
  // first: the replace fails as deleting the file would.
  if (const int error = CheckReplaceable(target)) throw FileError(error);
  RemoveLeftoverTemporaryFiles(target);

  TemporaryFile temporary(target);
  write(temporary.Handle(), bytes);
  temporary.Finish(target);

  RetryWaits waits(kSaveLockBudget);
  for (;;) {
    const SwapResult result = SwapAndMend(target, temporary.Path(), BackupPathOf(target), swap);
    if (result.outcome == SwapOutcome::kDone) {
      temporary.Keep();
      return;
    }
    if (result.outcome == SwapOutcome::kNothingInPlace) {
      // The only whole copy of the new content: the next save puts the
      // backup back and clears it away.
      temporary.Keep();
      throw FileError(result.error);
    }
    const auto wait = IsBriefLock(result.error, target) ? waits.Next() : std::nullopt;
    if (!wait) throw FileError(result.error);
    Pause(*wait);
  }
}

}  // namespace pelrax::platform
