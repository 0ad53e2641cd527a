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
// a system that moved the old file away and then stopped (Windows reports it
// as ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) gets its backup back, or failing
// that the new content.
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

void RecoverInterruptedReplace(const std::filesystem::path& path) {
  const std::filesystem::path target = LongPathForm(path);
  if (FileExists(target) || !FileExists(BackupPathOf(target))) return;
  if (!HasLeftoverTemporaryFiles(target)) return;
  // A failure leaves the file missing, which the caller reports as usual.
  MoveOver(BackupPathOf(target), target);
}

void ReplaceFileContent(const std::filesystem::path& path, std::string_view bytes,
                        ContentWriter write, SwapStep swap) {
  const std::filesystem::path target = LongPathForm(path);
  RecoverInterruptedReplace(target);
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
