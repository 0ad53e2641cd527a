/*
 * Takes one till's setup file through load, judgement, stored values and save, and gathers lines,
 * rows, changes and exit code in one ConsoleOutcome. A load has to come first: it fills the
 * database and the CommandState that StoreTypedValue and SaveAndReport then work on. The caller
 * copies the loaded snapshot before it stores values and hands the copy to SaveAndReport, which
 * sets the rows after the save against it.
 */
#include "console/console_save.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/grid_edit.h"
#include "commands/setup_file_values.h"
#include "console/setup_judgement.h"
#include "rules/integer_text.h"
#include "setupfile/setup_file.h"
#include "setupfile/setup_file_error.h"
#include "text/ansi_text.h"
#include "text/danish_texts.h"
#include "text/fill_in.h"

namespace pelrax {
namespace {

// Each CR LF pair becomes one blank: "A\r\nB" gives "A", a blank, then "B" from position 3. After
// the last pair the find gives npos, and substr cuts the oversized length at the end of the text.
// A lone line feed stays.
std::string OnOneLine(std::string_view text) {
  std::string line;
  for (std::size_t at = 0;;) {
    const std::size_t lineBreak = text.find("\r\n", at);
    line += text.substr(at, lineBreak - at);
    if (lineBreak == std::string_view::npos) return line;
    line += ' ';
    at = lineBreak + 2;
  }
}

// Every row whose value the till reads otherwise in after than in before, in
// LbNr order, with the value as the file has it and the row's new value;
// the verdicts give each new value's judgement.
std::vector<ValueChange> ChangesBetween(const std::vector<FieldRow>& rows,
                                        const SetupFileSnapshot& before,
                                        const SetupFileSnapshot& after,
                                        const std::vector<RowVerdict>& verdicts) {
  std::vector<ValueChange> changes;
  for (const FieldRow& row : rows) {
    const SetupFileEntry* was = before.Find(row.key);
    const SetupFileEntry* becomes = after.Find(row.key);
    const std::string wasValue = was ? was->valueAsRead : "";
    const std::string becomesValue = becomes ? becomes->valueAsRead : "";
    // Presence counts as well as value: a key that is absent before and present with an empty
    // value after has "" on both sides, yet is a change.
    if ((was != nullptr) == (becomes != nullptr) && wasValue == becomesValue) continue;
    ValueChange change;
    change.key = AnsiToUtf8(row.key);
    change.before = ShownValue(row.key, wasValue);
    change.after = ShownValue(row.key, row.value);
    // The verdicts carry UTF-8 keys, so the comparison uses change.key, not row.key. JudgeEveryRow
    // gives note rows no verdict; such a change keeps the defaults of valid and reason.
    for (const RowVerdict& verdict : verdicts) {
      if (verdict.key != change.key) continue;
      change.valid = verdict.valid;
      change.reason = verdict.reason;
    }
    changes.push_back(std::move(change));
  }
  return changes;
}

// The save's result as the console's lines, JSON and exit code word it.
void Word(const SaveOutcome& saved, ConsoleOutcome& outcome) {
  outcome.contentChanged = saved.contentChanged;
  switch (saved.result) {
    case SaveResult::kWritten:
      outcome.write = SetWrite::kWritten;
      outcome.notices.push_back(kSavedMessage);
      // The setup file is written by now, so a refused backup or generation adds a notice and
      // leaves the exit code at success.
      if (saved.backupRefusal) {
        outcome.notices.push_back(kBackupNotReplacedNotice + *saved.backupRefusal);
      }
      if (saved.generationRefusal) {
        outcome.notices.push_back(kGenerationNotKeptNotice + *saved.generationRefusal);
      }
      outcome.exitCode = kExitAllValid;
      return;
    case SaveResult::kUnchanged:
      outcome.write = SetWrite::kUnchanged;
      outcome.exitCode = kExitAllValid;
      return;
    case SaveResult::kTrialOnly:
      outcome.write = SetWrite::kTrial;
      outcome.exitCode = kExitAllValid;
      return;
    // These three results give the exit code of an invalid row; the two below, where another save
    // is in the way, give that of a failed file.
    case SaveResult::kEmptyTable:
    case SaveResult::kRowsRefused:
    case SaveResult::kKeptOtherChange:
      outcome.errors.push_back(kConsoleNotWrittenMessage);
      outcome.exitCode = kExitRowInvalid;
      return;
    case SaveResult::kChangedDuringRun:
      outcome.errors.push_back(kChangedDuringRunMessage);
      outcome.exitCode = kExitFileFailed;
      return;
    case SaveResult::kOtherSaveRunning:
      outcome.errors.push_back(kOtherSaveRunningMessage);
      outcome.exitCode = kExitFileFailed;
      return;
  }
}

}  // namespace

bool Loaded(FieldDatabase& database, const std::filesystem::path& folder, CommandState& state,
            ConsoleOutcome& outcome) {
  const auto failure = LoadSetupFileInMemory(database, folder, state);
  // Copied before the failure is looked at, so the unknown keys are reported for a failed load
  // too.
  for (const std::string& key : state.lastLoad.unknownKeys) {
    outcome.unknownKeys.push_back(AnsiToUtf8(key));
  }
  if (!failure) return true;
  outcome.errors.push_back(*failure);
  outcome.exitCode = kExitFileFailed;
  return false;
}

void RefuseValues(const ReadAssignments& read, bool loaded, ConsoleOutcome& outcome) {
  outcome.errors.insert(outcome.errors.end(), read.faults.begin(), read.faults.end());
  outcome.errors.push_back(read.wrongUse ? kConsoleNotWrittenWrongUseMessage
                                         : kConsoleNotWrittenMessage);
  // Wrong use goes before the file's state: it replaces the code that a failed load has set. With
  // neither wrong use nor a loaded file, the code from Loaded stays.
  if (read.wrongUse) {
    outcome.exitCode = kExitWrongUse;
    outcome.showUsage = true;
  } else if (loaded) {
    outcome.exitCode = kExitRowInvalid;
  }
}

bool LoadAndJudge(const std::filesystem::path& folder, const ReadAssignments& values,
                  FieldDatabase& database, CommandState& state, ConsoleOutcome& outcome) {
  const bool loaded = Loaded(database, folder, state, outcome);
  if (loaded) outcome.rows = JudgeEveryRow(database, state);
  // Checked even when the load failed, so that one run reports both the file's error and the
  // faults of the values.
  if (!values.faults.empty()) {
    RefuseValues(values, loaded, outcome);
    return false;
  }
  return loaded;
}

void StoreTypedValue(FieldDatabase& database, const FieldRow& edited, CommandState& state) {
  StoreEditedValue(database, edited);
  // JudgeEveryRow passes typedKeys on to the judging, so the key has to be added before the next
  // judgement or save.
  state.typedKeys.Add(edited.key);
}

void SaveAndReport(FieldDatabase& database, CommandState& state, const SetupFileSnapshot& before,
                   bool trialOnly, const StampClock& clock, ConsoleOutcome& outcome) {
  outcome.trialOnly = trialOnly;
  SaveOptions options;
  options.writeWhenUnchanged = false;
  options.trialOnly = trialOnly;
  options.clock = &clock;
  options.program = kConsoleProgramName;
  SaveOutcome saved;
  std::optional<std::string> writeFailure;
  // If the save throws, saved keeps its initial state, which is why the first handler sets the
  // result itself.
  try {
    saved = SaveToSetupFile(database, state, options);
  } catch (const ConversionError&) {
    // The save stops at a value that is not an integer: that row fails below.
    saved.result = SaveResult::kRowsRefused;
  } catch (const SetupFileError& error) {
    // The box's line break before the path, as a blank on a console's line.
    writeFailure = OnOneLine(error.what());
  }
  // Judged again after the save, because a save that threw may have stopped partway; this
  // judgement goes on past values that are no integers.
  const std::vector<RowVerdict> judged = JudgeEveryRow(database, state);
  const std::vector<FieldRow> rows = database.ReadRows();
  // With no bytes from the save, as after an exception, the file is built from the rows, so that
  // the changes asked for are still listed.
  const std::string after = saved.bytes.empty() ? SetupFileBytesOfRows(rows, clock) : saved.bytes;
  outcome.changes = ChangesBetween(rows, before, SnapshotOfBytes(after), judged);
  if (writeFailure) {
    outcome.judgedRows = judged;
    outcome.errors.push_back(
        FillIn(kConsoleSetupFileNotWrittenMessage, {outcome.file, *writeFailure}));
    outcome.exitCode = kExitFileFailed;
    return;
  }
  Word(saved, outcome);
  // Word has to run first, since it sets outcome.write. The rows stand for what the file holds, so
  // they are replaced only after a real write; after a trial, a refusal or an unchanged file the
  // new judgement goes to judgedRows, and the rows from the load stay.
  if (outcome.write == SetWrite::kWritten) {
    outcome.rows = judged;
  } else {
    outcome.judgedRows = judged;
  }
}

}  // namespace pelrax
