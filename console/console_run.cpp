/*
 * Carries one console command from its arguments to its exit code. RunConsole picks Check or Set,
 * which load the setup file into a table of their own and fill a shared ConsoleOutcome as far as
 * they get; after that the outcome becomes text on the streams. Set depends on its order: read the
 * assignments, load, remember the old values, store, save, then judge and compare. Its rows and
 * changes therefore describe the table after the save attempt, whether or not the file was
 * written.
 */
#include "console/console_run.h"

#include <exception>
#include <string_view>

#include "commands/commands.h"
#include "commands/grid_edit.h"
#include "console/console_report.h"
#include "console/console_request.h"
#include "console/kept_notices.h"
#include "console/setup_judgement.h"
#include "console/value_assignments.h"
#include "rules/integer_text.h"
#include "setupfile/setup_file.h"
#include "setupfile/setup_file_error.h"
#include "store/store_error.h"
#include "text/danish_texts.h"
#include "text/fill_in.h"

namespace pelrax {
namespace {

std::string OnOneLine(std::string_view text) {
  std::string line;
  for (std::size_t at = 0;;) {
    const std::size_t lineBreak = text.find("\r\n", at);
    // For "a\r\nb" the first pass adds "a" and a blank and moves to 3; the second finds no break,
    // and substr cuts the oversized count at the end, giving "a b".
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

// Loads the setup file into database as the window's load does; false, with
// the reason kept and the exit code set, where it could not be read.
bool Loaded(FieldDatabase& database, const std::filesystem::path& folder, GridState& grid,
            ConsoleOutcome& outcome) {
  const auto failure = LoadSetupFileInMemory(database, folder, grid);
  // An empty optional means success; a text is the reason for failure.
  if (!failure) return true;
  outcome.errors.push_back(*failure);
  outcome.exitCode = kExitFileFailed;
  return false;
}

void Check(const std::filesystem::path& folder, ConsoleOutcome& outcome) {
  FieldDatabase database;
  GridState grid;
  // The error and exit code are already set, and rows stays empty, so TextReport prints nothing.
  if (!Loaded(database, folder, grid, outcome)) return;
  outcome.rows = JudgeEveryRow(database, grid);
  outcome.exitCode = ExitCodeOf(outcome.rows);
}

// Each value goes in as the grid stores a typed one.
void StoreValues(FieldDatabase& database, const std::vector<ValueAssignment>& assignments) {
  for (const ValueAssignment& assignment : assignments) {
    // The row is read afresh for each assignment, so an edit builds on what the earlier ones
    // stored and not on an older copy.
    std::optional<FieldRow> row = database.FindRow(assignment.key);
    if (!row) continue;
    FieldRow edited = *row;
    edited.value = assignment.ansiValue;
    StoreGridEdit(database, edited);
  }
}

// The changes, each new value as the rules left it.
std::vector<ValueChange> ChangesOf(FieldDatabase& database,
                                   const std::vector<ValueAssignment>& assignments,
                                   const std::vector<std::string>& before) {
  std::vector<ValueChange> changes;
  // before runs parallel to assignments: before[i] is the old value of assignments[i]. Set
  // therefore adds an empty text even for a key without a row; skipping it would pair every later
  // key with the wrong value.
  for (std::size_t i = 0; i < assignments.size(); ++i) {
    const std::optional<FieldRow> row = database.FindRow(assignments[i].key);
    const std::string& key = assignments[i].key;
    changes.push_back({key, ShownValue(key, before[i]), ShownValue(key, row ? row->value : "")});
  }
  return changes;
}

void Set(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
         const StampClock& clock, ConsoleOutcome& outcome) {
  const ReadAssignments read = ReadValueAssignments(arguments);
  // One fault stops the whole command before the file is loaded: of three assignments with one
  // bad, none is stored.
  if (!read.faults.empty()) {
    outcome.errors = read.faults;
    outcome.errors.push_back(kConsoleNotWrittenMessage);
    outcome.exitCode = read.wrongUse ? kExitWrongUse : kExitRowInvalid;
    return;
  }
  FieldDatabase database;
  GridState grid;
  if (!Loaded(database, folder, grid, outcome)) return;
  // The old values must be taken after the load and before StoreValues overwrites them.
  std::vector<std::string> before;
  for (const ValueAssignment& assignment : read.assignments) {
    const std::optional<FieldRow> row = database.FindRow(assignment.key);
    before.push_back(row ? row->value : "");
  }
  StoreValues(database, read.assignments);

  KeptNotices notices;
  std::optional<std::string> writeFailure;
  try {
    SaveToSetupFile(database, notices, grid, clock);
  } catch (const ConversionError&) {
    // The save stops at a value that is not an integer: that row fails below.
  } catch (const SetupFileError& error) {
    // The box's line break before the path, as a blank on a console's line.
    writeFailure = OnOneLine(error.what());
  }
  const std::vector<std::string>& said = notices.Texts();
  // Whether the file was written is read from the save's first notice, which may go on after
  // kSavedMessage. A notice placed ahead of it, or another opening text, would turn a successful
  // save into kExitRowInvalid.
  outcome.written = !said.empty() && said.front().starts_with(kSavedMessage);
  outcome.notices = said;
  outcome.rows = JudgeEveryRow(database, grid);
  outcome.changes = ChangesOf(database, read.assignments, before);
  // Rows and changes are already filled in, so the report still shows them beside the error.
  if (writeFailure) {
    outcome.errors.push_back(
        FillIn(kConsoleSetupFileNotWrittenMessage, {outcome.file, *writeFailure}));
    outcome.exitCode = kExitFileFailed;
    return;
  }
  // Unlike in Check, the code follows the save and not the verdicts in rows.
  outcome.exitCode = outcome.written ? kExitAllValid : kExitRowInvalid;
}

}  // namespace

int RunConsole(std::span<const std::string> arguments, const std::filesystem::path& programFolder,
               ConsoleStreams& streams, const StampClock& clock) {
  const ConsoleRequest request = ReadConsoleRequest(arguments);
  if (request.command == ConsoleCommand::kHelp) {
    streams.out += kConsoleUsageText;
    return kExitAllValid;
  }
  ConsoleOutcome outcome;
  if (request.command == ConsoleCommand::kWrongUse) {
    outcome.exitCode = kExitWrongUse;
    outcome.errors.push_back(kConsoleWrongUseMessage);
    // The usage goes to err even with --json, so that out holds nothing but the JSON object. Its
    // command and file stay empty, as neither has been settled yet.
    streams.err += std::string(kConsoleWrongUseMessage) + "\n" + kConsoleUsageText;
    if (request.json) streams.out += JsonReport(outcome);
    return outcome.exitCode;
  }

  const std::filesystem::path folder = FolderOf(request, programFolder);
  outcome.command = request.command == ConsoleCommand::kCheck ? "kontroller" : "saet";
  outcome.file = PathText(SetupFilePath(folder));
  try {
    if (request.command == ConsoleCommand::kCheck) {
      Check(folder, outcome);
    } else {
      Set(folder, request.assignments, clock, outcome);
    }
  } catch (const std::exception& error) {
    // The table in memory failed: nothing was written.
    outcome.errors.push_back(error.what());
    outcome.exitCode = kExitFileFailed;
  }

  if (request.json) {
    // The object carries the errors itself, so err gets nothing here.
    streams.out += JsonReport(outcome);
  } else {
    streams.out += TextReport(outcome);
    streams.err += TextErrors(outcome);
    // Set can also find wrong use, in the assignments themselves, after the command line has
    // parsed.
    if (outcome.exitCode == kExitWrongUse) streams.err += kConsoleUsageText;
  }
  return outcome.exitCode;
}

}  // namespace pelrax
