#include "commands/commands.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "commands/field_validation.h"
#include "commands/grid_edit.h"
#include "commands/judgement_store.h"
#include "commands/outcome_notices.h"
#include "commands/overwrite_check.h"
#include "commands/save_question_details.h"
#include "commands/setup_file_values.h"
#include "commands/table_mending.h"
#include "history/setup_history.h"
#include "platform/file_system.h"
#include "platform/save_lock.h"
#include "platform/shared_read_file.h"
#include "platform/who_saves.h"
#include "setupfile/setup_file.h"
#include "setupfile/setup_file_content.h"
#include "setupfile/setup_file_error.h"
#include "store/catalogue.h"
#include "store/commit_even_on_error.h"
#include "store/store_error.h"
#include "text/danish_texts.h"

namespace pelrax {
namespace {

// A command on a table that failed to open at start stops with this error.
void RequireOpenTable(const FieldDatabase& database) {
  if (!database.IsOpen()) {
    throw StoreError(StoreFailure::kClosed, kTableClosedMessage);
  }
}

// Stores a value still being typed, in a transaction of its own; rows, the
// table as read before, then hold it too.
void StorePendingEdit(FieldDatabase& database, CommandState& state,
                      std::vector<FieldRow>* rows = nullptr) {
  if (!state.pendingEdit) return;
  const FieldRow edited = *std::exchange(state.pendingEdit, std::nullopt);
  StoreEditedValue(database, edited);
  if (rows != nullptr) PutEditInRows(*rows, edited);
  state.typedKeys.Add(edited.key);
}

// The rows as the table holds them; none where it is closed or cannot be read.
std::optional<std::vector<FieldRow>> RowsIfReadable(FieldDatabase& database) {
  if (!database.IsOpen()) return std::nullopt;
  try {
    return database.ReadRows();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Takes the lock of the setup file at path once the file holds what
// state.setupFile says, asking options.agreeToOverwrite where it does not;
// outcome.fileBefore then holds the file as read under the lock. None, with
// outcome.result set, where the save cannot go on.
std::optional<platform::SaveLock> TakeLockOnUnchangedFile(const std::filesystem::path& path,
                                                          CommandState& state,
                                                          const SaveOptions& options,
                                                          SaveOutcome& outcome) {
  // A folder without a setup file gets no lock file: the replace fails there.
  const bool fileThere = !platform::IsMissing(path);
  for (;;) {
    std::optional<platform::SaveLock> lock =
        fileThere ? platform::SaveLock::Take(platform::FileBehindLinks(path))
                  : platform::SaveLock::Unlocked();
    if (!lock) {
      outcome.result = SaveResult::kOtherSaveRunning;
      return std::nullopt;
    }
    // A file that cannot be read now (gone, held) is met by the replace,
    // which says so.
    outcome.fileBefore = ReadSetupFileSnapshot(path);
    if (!outcome.fileBefore || !state.setupFile ||
        outcome.fileBefore->Fingerprint() == state.setupFile->Fingerprint()) {
      return lock;
    }
    // Nobody waits on a question with the lock held.
    lock.reset();
    if (!options.agreeToOverwrite) {
      outcome.result = SaveResult::kChangedDuringRun;
      return std::nullopt;
    }
    if (!options.agreeToOverwrite()) {
      outcome.result = SaveResult::kKeptOtherChange;
      return std::nullopt;
    }
    state.setupFile = std::move(outcome.fileBefore);
    outcome.fileBefore.reset();
  }
}

// Whether the setup file at path holds bytes, its stamp line aside. Only a
// file of about their size can: a larger one is not read into memory.
// The setup file at path as it is now, where it is about as large as bytes:
// only such a file can hold their content, and a larger one is not read
// into memory here.
std::optional<std::string> ReadFileOfAboutTheSize(const std::filesystem::path& path,
                                                  std::string_view bytes) {
  constexpr std::size_t kStampLinesLeeway = 4096;
  return platform::ReadWholeFile(path, platform::SystemRead, bytes.size() + kStampLinesLeeway);
}

// Keeps replaced, what the setup file at path held before this save, as the
// newest generation of its history; a refusal goes into outcome.
void KeepReplacedSetup(const std::filesystem::path& path, const std::string& replaced,
                       const SaveOptions& options, SaveOutcome& outcome) {
  GenerationInfo who;
  who.user = platform::CurrentUserName();
  who.machine = platform::MachineName();
  who.program = options.program;
  outcome.generationRefusal =
      KeepGeneration(path, replaced, options.clock->LocalNow(), who).refusal;
}

}  // namespace

LoadOutcome ReloadFromSetupFile(FieldDatabase& database, Notices& notices, CommandState& state) {
  RequireOpenTable(database);
  // A value still being typed is stored before everything goes.
  StorePendingEdit(database, state);
  // Every value now comes from the file.
  state.typedKeys.Clear();
  // The table is rebuilt in memory and stored in one go: a store that fails
  // leaves the table as it was, edits and all.
  std::vector<FieldRow> rows = CatalogueRows();
  SetupFileLoad load = TakeSetupFileValues(rows, database.Directory(), notices);
  state.setupFile = std::move(load.snapshot);
  state.lastLoad = load.outcome;
  // A value that is not an integer stops the judgement there: the rows
  // before it are judged, that row and the rest keep what the catalogue and
  // the file gave them, and that is what the table holds.
  const RowsJudgement judgement =
      JudgeRows(rows, JudgingOrder::kTableOrder, state.setupFile ? &*state.setupFile : nullptr,
                state.typedKeys, AtNotAnInteger::kStop);
  {
    CommitEvenOnError transaction(database);
    database.ReplaceAllRows(rows);
    const std::vector<FieldRow> stored = database.ReadRows();
    const std::size_t current = judgement.stoppedBy ? judgement.stoppedAt : 0;
    if (current < stored.size()) state.currentRow = stored[current].sequence;
    transaction.Commit();
  }
  // The box of keys the program does not know comes over the rows as
  // validated, also where the validation stops at a value that is not an
  // integer: that error follows it.
  if (const std::optional<std::string> unknownKeys = UnknownKeysNotice(load.outcome)) {
    notices.Notify(*unknownKeys);
  }
  if (judgement.stoppedBy) throw *judgement.stoppedBy;
  return load.outcome;
}

SaveOutcome SaveToSetupFile(FieldDatabase& database, CommandState& state,
                            const SaveOptions& options, std::optional<std::vector<FieldRow>> read) {
  RequireOpenTable(database);
  // The one reading of the rows, unless the caller made it: the judgement
  // judges them, the writer writes them.
  std::vector<FieldRow> rows = read ? std::move(*read) : database.ReadRows();
  // A value still being typed is stored, so that it is validated and written.
  StorePendingEdit(database, state, &rows);
  SaveOutcome outcome;
  if (rows.empty()) {
    outcome.result = SaveResult::kEmptyTable;
    return outcome;
  }
  const std::filesystem::path path = SetupFilePath(database.Directory());
  const std::optional<platform::SaveLock> lock =
      TakeLockOnUnchangedFile(path, state, options, outcome);
  if (!lock) return outcome;
  {
    // A value that a load took from the file as it stands now and that the
    // reading changed is not written back silently.
    const SetupFileSnapshot* file = outcome.fileBefore ? &*outcome.fileBefore : nullptr;
    const RowsJudgement judgement =
        JudgeRows(rows, JudgingOrder::kKeyOrder, file, state.typedKeys, AtNotAnInteger::kStop);
    StoreJudgement(database, rows, judgement);
    if (judgement.stoppedBy) throw *judgement.stoppedBy;
  }
  outcome.bytes = SetupFileBytesOfRows(rows, *options.clock);
  // Whether the file holds the rows' bytes, its stamp line aside.
  std::optional<std::string> now = ReadFileOfAboutTheSize(path, outcome.bytes);
  outcome.contentChanged = !now || !SameContentStampAside(*now, outcome.bytes);
  if (!std::all_of(rows.begin(), rows.end(), [](const FieldRow& row) { return row.IsValid(); })) {
    outcome.result = SaveResult::kRowsRefused;
    return outcome;
  }
  if (options.trialOnly) {
    outcome.result = SaveResult::kTrialOnly;
    return outcome;
  }
  if (!outcome.contentChanged && !options.writeWhenUnchanged) {
    outcome.result = SaveResult::kUnchanged;
    return outcome;
  }
  state.currentRow = rows.back().sequence;
  // The setup replaced goes into the history once the replace stands: a
  // save that fails keeps nothing there, and the file it leaves is as it was.
  const std::optional<std::string> replaced = !outcome.contentChanged ? std::nullopt
                                              : now                   ? std::move(now)
                                                    : platform::ReadWholeFile(path);
  // A save that changes no setup leaves the backup with the last one that
  // differed, which is the way back that the README gives.
  try {
    outcome.backupRefusal =
        WriteBytesToSetupFile(database.Directory(), outcome.bytes, options.calls,
                              outcome.contentChanged ? platform::BackupKeeping::kTakesReplacedFile
                                                     : platform::BackupKeeping::kStaysAsItIs);
  } catch (const SetupFileNotReadBackError&) {
    // The file most likely holds what this save wrote: the next save must
    // not take it for another program's change.
    state.setupFile = SnapshotOfBytes(outcome.bytes);
    if (replaced) KeepReplacedSetup(path, *replaced, options, outcome);
    throw;
  }
  state.setupFile = SnapshotOfBytes(outcome.bytes);
  if (replaced) KeepReplacedSetup(path, *replaced, options, outcome);
  outcome.result = SaveResult::kWritten;
  return outcome;
}

bool RunLoadCommand(FieldDatabase& database, UserDialogs& dialogs, CommandState& state) {
  if (!dialogs.Confirm(kLoadQuestion)) return false;
  RunMendingDamage(database, [&] { ReloadFromSetupFile(database, dialogs, state); });
  return true;
}

bool RunSaveCommand(FieldDatabase& database, UserDialogs& dialogs, CommandState& state,
                    const StampClock& clock) {
  const std::filesystem::path path = SetupFilePath(database.Directory());
  // The question says what Yes would change in the file as it is now. The
  // rows read for it are the ones the save judges and writes.
  const std::optional<SetupFileSnapshot> fileNow = ReadSetupFileSnapshot(path);
  std::optional<std::vector<FieldRow>> rows = RowsIfReadable(database);
  const std::optional<std::vector<SetupValue>> saved =
      rows ? ValuesASaveWrites(*rows, state, fileNow ? &*fileNow : nullptr) : std::nullopt;
  std::string details;
  if (saved) {
    details =
        SaveQuestionDetails(fileNow ? std::optional(fileNow->Values()) : std::nullopt, *saved);
  }
  if (!dialogs.Confirm(kSaveQuestion, details)) return false;
  const std::vector<SetupValue> savedValues = saved.value_or(std::vector<SetupValue>{});
  bool wentAhead = true;
  RunMendingDamage(database, [&] {
    // A table that could not be read for the question is read again here,
    // where damage is mended.
    if (!rows && database.IsOpen()) rows = database.ReadRows();
    // Before anything is stored or written; an empty or closed table writes
    // nothing, so there is nothing to ask.
    const bool writes = rows && !rows->empty();
    if (writes && !OverwriteAgreed(state.setupFile, path, dialogs, savedValues)) {
      wentAhead = false;
      return;
    }
    SaveOptions options;
    options.clock = &clock;
    options.agreeToOverwrite = [&] {
      // The save has let its lock go for the question; the file is read
      // again for its details.
      const std::optional<SetupFileSnapshot> again = ReadSetupFileSnapshot(path);
      std::string changes;
      if (state.setupFile && again) {
        changes = ChangedFileDetails(state.setupFile->Values(), again->Values(), savedValues);
      }
      return dialogs.ConfirmWithNoAsDefault(kSetupFileChangedQuestion, changes);
    };
    const SaveOutcome outcome = SaveToSetupFile(database, state, options, std::move(rows));
    if (const std::optional<std::string> notice = SaveNotice(outcome)) dialogs.Notify(*notice);
  });
  return wentAhead;
}

std::string ErrorBoxText(const std::string& utf8Message) {
  // The last byte of a UTF-8 letter outside ASCII is above the full stop as
  // well, so the byte test agrees with one on the character.
  if (!utf8Message.empty() && static_cast<unsigned char>(utf8Message.back()) > kErrorBoxFullStop) {
    return utf8Message + kErrorBoxFullStop;
  }
  return utf8Message;
}

}  // namespace pelrax
