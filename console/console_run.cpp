#include "console/console_run.h"

#include <exception>
#include <optional>
#include <string_view>

#include "commands/commands.h"
#include "commands/grid_edit.h"
#include "commands/setup_file_values.h"
#include "console/console_report.h"
#include "console/console_request.h"
#include "console/setup_judgement.h"
#include "console/value_assignments.h"
#include "rules/integer_text.h"
#include "setupfile/setup_file.h"
#include "setupfile/setup_file_error.h"
#include "store/field_database_setup.h"
#include "text/ansi_text.h"
#include "text/danish_texts.h"
#include "text/fill_in.h"
#include "text/utf8_check.h"

namespace pelrax {
namespace {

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

int ExitCodeOf(const std::vector<RowVerdict>& rows) {
  for (const RowVerdict& row : rows) {
    if (!row.valid) return kExitRowInvalid;
  }
  return kExitAllValid;
}

// The place (from 1, after the program's name) of the first argument that
// is not UTF-8; none when all are.
std::optional<std::size_t> FirstArgumentNotUtf8(std::span<const std::string> arguments) {
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    if (!IsUtf8(arguments[i])) return i;
  }
  return std::nullopt;
}

// Loads the setup file into database as the window's load does; false, with
// the reason kept and the exit code set, where it could not be read.
bool Loaded(FieldDatabase& database, const std::filesystem::path& folder, CommandState& state,
            ConsoleOutcome& outcome) {
  const auto failure = LoadSetupFileInMemory(database, folder, state);
  for (const std::string& key : state.lastLoad.unknownKeys) {
    outcome.unknownKeys.push_back(AnsiToUtf8(key));
  }
  if (!failure) return true;
  outcome.errors.push_back(*failure);
  outcome.exitCode = kExitFileFailed;
  return false;
}

void Check(const std::filesystem::path& folder, ConsoleOutcome& outcome) {
  FieldDatabase database;
  CommandState state;
  if (!Loaded(database, folder, state, outcome)) return;
  outcome.rows = JudgeEveryRow(database, state);
  outcome.exitCode = ExitCodeOf(outcome.rows);
}

// Each value goes in as the grid stores a typed one.
// A value set is the user's, as a typed one is.
void StoreValues(FieldDatabase& database, const std::vector<ValueAssignment>& assignments,
                 CommandState& state) {
  for (const ValueAssignment& assignment : assignments) {
    std::optional<FieldRow> row = database.FindRow(assignment.key);
    if (!row) continue;
    FieldRow edited = *row;
    edited.value = assignment.ansiValue;
    StoreEditedValue(database, edited);
    state.typedKeys.Add(edited.key);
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
    if ((was != nullptr) == (becomes != nullptr) && wasValue == becomesValue) continue;
    ValueChange change;
    change.key = AnsiToUtf8(row.key);
    change.before = ShownValue(row.key, wasValue);
    change.after = ShownValue(row.key, row.value);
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
      if (saved.backupRefusal) {
        outcome.notices.push_back(kBackupNotReplacedNotice + *saved.backupRefusal);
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

void Set(const std::filesystem::path& folder, const ConsoleRequest& request,
         const StampClock& clock, ConsoleOutcome& outcome) {
  outcome.trialOnly = request.trialOnly;
  const ReadAssignments read = ReadValueAssignments(request.assignments);
  FieldDatabase database;
  CommandState state;
  const bool loaded = Loaded(database, folder, state, outcome);
  // The file's own rows, judged as a check judges them: what the till has
  // wherever nothing is written.
  if (loaded) outcome.rows = JudgeEveryRow(database, state);
  if (!read.faults.empty()) {
    outcome.errors.insert(outcome.errors.end(), read.faults.begin(), read.faults.end());
    outcome.errors.push_back(read.wrongUse ? kConsoleNotWrittenWrongUseMessage
                                           : kConsoleNotWrittenMessage);
    if (read.wrongUse) {
      outcome.exitCode = kExitWrongUse;
      outcome.showUsage = true;
    } else if (loaded) {
      outcome.exitCode = kExitRowInvalid;
    }
    return;
  }
  if (!loaded) return;
  const SetupFileSnapshot before = *state.setupFile;
  StoreValues(database, read.assignments, state);

  SaveOptions options;
  options.writeWhenUnchanged = false;
  options.trialOnly = request.trialOnly;
  options.clock = &clock;
  SaveOutcome saved;
  std::optional<std::string> writeFailure;
  try {
    saved = SaveToSetupFile(database, state, options);
  } catch (const ConversionError&) {
    // The save stops at a value that is not an integer: that row fails below.
    saved.result = SaveResult::kRowsRefused;
  } catch (const SetupFileError& error) {
    // The box's line break before the path, as a blank on a console's line.
    writeFailure = OnOneLine(error.what());
  }
  const std::vector<RowVerdict> judged = JudgeEveryRow(database, state);
  const std::vector<FieldRow> rows = database.ReadRows();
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
  if (outcome.write == SetWrite::kWritten) {
    outcome.rows = judged;
  } else {
    outcome.judgedRows = judged;
  }
}

void RefuseArgument(std::size_t place, ConsoleOutcome& outcome) {
  outcome.errors.push_back(FillIn(kConsoleArgumentNotUtf8Message, {std::to_string(place)}));
  outcome.exitCode = kExitWrongUse;
}

void Print(const ConsoleRequest& request, const ConsoleOutcome& outcome, ConsoleStreams& streams) {
  if (request.json) {
    streams.out += JsonReport(outcome);
    return;
  }
  streams.out += TextReport(outcome);
  streams.err += TextErrors(outcome);
  if (outcome.showUsage) streams.err += kConsoleUsageText;
}

}  // namespace

int RunConsole(std::span<const std::string> arguments, const std::filesystem::path& programFolder,
               ConsoleStreams& streams, const StampClock& clock) {
  const ConsoleRequest request = ReadConsoleRequest(arguments);
  ConsoleOutcome outcome;
  outcome.command = request.commandName;
  // A byte that is not UTF-8 (a script saved in another code page) would
  // turn into "?" in the file without a word.
  if (const std::optional<std::size_t> place = FirstArgumentNotUtf8(arguments)) {
    RefuseArgument(*place, outcome);
    Print(request, outcome, streams);
    return outcome.exitCode;
  }
  if (request.command == ConsoleCommand::kHelp && !request.json) {
    streams.out += kConsoleUsageText;
    return kExitAllValid;
  }
  if (request.command == ConsoleCommand::kHelp) {
    outcome.showUsage = true;
    streams.out += JsonReport(outcome);
    return kExitAllValid;
  }
  if (request.command == ConsoleCommand::kWrongUse) {
    outcome.exitCode = kExitWrongUse;
    outcome.errors.push_back(request.json ? kConsoleWrongUseJsonMessage : kConsoleWrongUseMessage);
    outcome.showUsage = true;
    Print(request, outcome, streams);
    return outcome.exitCode;
  }

  if (request.folder && request.folder->empty()) {
    outcome.exitCode = kExitWrongUse;
    outcome.errors.push_back(kConsoleEmptyFolderMessage);
    outcome.showUsage = true;
    Print(request, outcome, streams);
    return outcome.exitCode;
  }
  const std::filesystem::path folder = FolderOf(request, programFolder);
  outcome.file = PathText(SetupFilePath(folder));
  try {
    if (request.command == ConsoleCommand::kCheck) {
      Check(folder, outcome);
    } else {
      Set(folder, request, clock, outcome);
    }
  } catch (const std::exception& error) {
    // The table in memory failed: nothing was written.
    outcome.errors.push_back(error.what());
    outcome.exitCode = kExitFileFailed;
  }
  Print(request, outcome, streams);
  return outcome.exitCode;
}

}  // namespace pelrax
