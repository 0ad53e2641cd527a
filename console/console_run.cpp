/*
 * Runs one console command from its arguments to an exit code. The line is read into a request,
 * and what cannot be understood is refused before any setup file is opened. Folders and values are
 * then gathered once for the whole run; history and the template print and end there, while the
 * other commands take the tills one after another, each filling a ConsoleOutcome of its own. Those
 * outcomes become a CSV file if asked for, then text or JSON appended to the two strings of
 * ConsoleStreams. The exit code is the highest that any till or the CSV report gave.
 */
#include "console/console_run.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string_view>

#include "commands/commands.h"
#include "console/console_report.h"
#include "console/console_request.h"
#include "console/console_save.h"
#include "console/history_commands.h"
#include "console/history_report.h"
#include "console/named_files.h"
#include "console/setup_judgement.h"
#include "console/value_assignments.h"
#include "console/values_template.h"
#include "console/wanted_values.h"
#include "setupfile/setup_file.h"
#include "store/field_database_setup.h"
#include "text/danish_texts.h"
#include "text/fill_in.h"
#include "text/utf8_check.h"

namespace pelrax {
namespace {

// One failing row is enough for kExitRowInvalid; no rows at all count as valid.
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

void Check(const std::filesystem::path& folder, const ReadAssignments& wanted,
           ConsoleOutcome& outcome) {
  FieldDatabase database;
  CommandState state;
  // On false the outcome goes back as LoadAndJudge left it, exit code included, so nothing below
  // may touch it.
  if (!LoadAndJudge(folder, wanted, database, state, outcome)) return;
  CompareWithWanted(database, wanted.assignments, outcome);
  outcome.exitCode = ExitCodeOf(outcome.rows);
  // Must come after the line above, which would set the code back: with every row valid and one
  // wanted value differing, the code goes 0, then 1.
  if (!outcome.differences.empty()) outcome.exitCode = kExitRowInvalid;
}

// Each value goes in as the grid stores a typed one.
// A value set is the user's, as a typed one is.
void StoreValues(FieldDatabase& database, const std::vector<ValueAssignment>& assignments,
                 CommandState& state) {
  for (const ValueAssignment& assignment : assignments) {
    std::optional<FieldRow> row = database.FindRow(assignment.key);
    // A key without a row is passed over here without an error.
    if (!row) continue;
    // Edits a copy of the whole row, so that its other fields go back as they were read.
    FieldRow edited = *row;
    edited.value = assignment.ansiValue;
    StoreTypedValue(database, edited, state);
  }
}

void Set(const std::filesystem::path& folder, const ConsoleRequest& request,
         const ReadAssignments& read, const StampClock& clock, ConsoleOutcome& outcome) {
  // Set before loading, so that a till that fails to load is still reported as a trial.
  outcome.trialOnly = request.trialOnly;
  FieldDatabase database;
  CommandState state;
  if (!LoadAndJudge(folder, read, database, state, outcome)) return;
  // A copy taken before the values are stored, so SaveAndReport can hold the file as it was read
  // against the changed table. The dereference relies on LoadAndJudge having filled setupFile when
  // it returns true.
  const SetupFileSnapshot before = *state.setupFile;
  StoreValues(database, read.assignments, state);
  SaveAndReport(database, state, before, request.trialOnly, clock, outcome);
}

void RefuseArgument(std::size_t place, ConsoleOutcome& outcome) {
  // Names the argument by its place and does not quote it, since its bytes would put invalid UTF-8
  // into the report. For "program saet X=?" with a bad byte in the last argument, the place is 2.
  outcome.errors.push_back(FillIn(kConsoleArgumentNotUtf8Message, {std::to_string(place)}));
  outcome.exitCode = kExitWrongUse;
}

void Print(const ConsoleRequest& request, const ConsoleOutcome& outcome, ConsoleStreams& streams) {
  // JSON goes to standard output alone, errors and all, so a script has one object to parse and
  // standard error stays empty.
  if (request.json) {
    streams.out += JsonReport(outcome);
    return;
  }
  streams.out += TextReport(outcome);
  streams.err += TextErrors(outcome);
  if (outcome.showUsage) streams.err += kConsoleUsageText;
}

// The folders of the tills, in their order: those given, then those of the
// list; the program's own where none is given. False where the list cannot
// be read.
bool TillFolders(const ConsoleRequest& request, const std::filesystem::path& programFolder,
                 std::vector<std::filesystem::path>& folders, ConsoleOutcome& outcome) {
  for (const std::string& folder : request.folders) folders.push_back(FolderPath(folder));
  if (request.folderList) {
    const std::optional<std::string> list = ReadNamedFile(*request.folderList);
    if (!list) {
      outcome.errors.push_back(FillIn(kConsoleFileNotReadMessage, {*request.folderList}));
      outcome.exitCode = kExitWrongUse;
      return false;
    }
    for (const AssignmentText& line : ValuesFileLines(*list, *request.folderList)) {
      // RunConsole has checked the arguments themselves, but not what a list file holds;
      // FolderPath takes its bytes as UTF-8, so each line is checked first.
      if (!IsUtf8(line.utf8)) {
        outcome.errors.push_back(line.where + kConsoleLineNotUtf8Message);
        outcome.exitCode = kExitWrongUse;
        return false;
      }
      folders.push_back(FolderPath(line.utf8));
    }
  }
  // Guarantees at least one folder whenever true is returned; RunConsole calls folders.front() on
  // the strength of it.
  if (folders.empty()) folders.push_back(programFolder);
  return true;
}

// The values of the command line and of its values file, every one checked.
bool ReadValues(const ConsoleRequest& request, ReadAssignments& read, ConsoleOutcome& outcome) {
  std::vector<AssignmentText> texts;
  // Arguments carry an empty place, while lines from the values file bring their own. Arguments
  // come first, then the file's lines.
  for (const std::string& argument : request.assignments) texts.push_back({argument, ""});
  if (request.valuesFile) {
    const std::optional<std::string> bytes = ReadNamedFile(*request.valuesFile);
    if (!bytes) {
      outcome.errors.push_back(FillIn(kConsoleFileNotReadMessage, {*request.valuesFile}));
      outcome.exitCode = kExitWrongUse;
      return false;
    }
    for (AssignmentText& line : ValuesFileLines(*bytes, *request.valuesFile)) {
      texts.push_back(std::move(line));
    }
  }
  // Faulty values do not make this return false. They stay in read.faults, and RunConsole decides
  // by the number of tills what to do with them.
  read = ReadValueAssignments(texts);
  return true;
}

ConsoleOutcome RunOneTill(const ConsoleRequest& request, const ReadAssignments& values,
                          const std::filesystem::path& folder, const StampClock& clock) {
  ConsoleOutcome outcome;
  outcome.command = request.commandName;
  outcome.file = PathText(SetupFilePath(folder));
  try {
    if (request.command == ConsoleCommand::kCheck) {
      Check(folder, values, outcome);
    } else if (request.command == ConsoleCommand::kRestore) {
      // RunConsole has already refused a gendan without a valid number, so the optional holds one
      // here.
      Restore(folder, *request.generationNumber, request.trialOnly, clock, outcome);
    } else {
      // Only saet is left: help, wrong use, history and the template have returned from RunConsole
      // before any till is run.
      Set(folder, request, values, clock, outcome);
    }
  } catch (const std::exception& error) {
    // The table in memory failed: nothing was written.
    outcome.errors.push_back(error.what());
    // Caught per till, so that the loop in RunConsole goes on to the next one. Rows already
    // gathered stay in the outcome beside the error.
    outcome.exitCode = kExitFileFailed;
  }
  return outcome;
}

int PrintHistory(const ConsoleRequest& request, const std::filesystem::path& folder,
                 ConsoleStreams& streams) {
  const HistoryOutcome history = ListHistory(folder);
  if (request.json) {
    streams.out += HistoryJsonReport(history);
  } else {
    streams.out += HistoryTextReport(history);
    streams.err += HistoryTextErrors(history);
  }
  // The code comes from the listing itself, whichever form was printed.
  return history.exitCode;
}

int PrintTemplate(const std::filesystem::path& folder, ConsoleOutcome& outcome,
                  ConsoleStreams& streams) {
  FieldDatabase database;
  CommandState state;
  outcome.file = PathText(SetupFilePath(folder));
  if (!Loaded(database, folder, state, outcome)) {
    // Errors go to standard error only, so that standard output, often redirected to a file, never
    // gets anything but the template.
    streams.err += TextErrors(outcome);
    return outcome.exitCode;
  }
  JudgeEveryRow(database, state);
  streams.out += ValuesTemplate(database, outcome.file);
  // Rows that fail their rule do not change the code; only a file that could not be loaded does.
  return kExitAllValid;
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
  // An empty folder argument is refused, not taken to mean the program's own folder.
  const bool emptyFolder = std::any_of(request.folders.begin(), request.folders.end(),
                                       [](const std::string& folder) { return folder.empty(); });
  // A folder that swallowed the rest of the line: C:\Kasse\" --json.
  const auto quoted =
      std::find_if(request.folders.begin(), request.folders.end(),
                   [](const std::string& folder) { return folder.find('"') != std::string::npos; });
  // Tested before wrong use, because a swallowed line often looks like wrong use too. In saet
  // --mappe "C:\Kasse\" FELT=1 the \" is read as a plain quote, the folder becomes C:\Kasse"
  // FELT=1 and no value is left to set; this message names the real cause.
  if (quoted != request.folders.end()) {
    outcome.exitCode = kExitWrongUse;
    outcome.errors.push_back(FillIn(kConsoleFolderWithQuoteMessage, {*quoted}));
    Print(request, outcome, streams);
    return outcome.exitCode;
  }
  // A template shows one till's own values, so several folders, a folder list and wanted values
  // have no meaning with it.
  const bool templateMisused =
      request.asTemplate && (request.folders.size() > 1 || request.folderList ||
                             !request.assignments.empty() || request.valuesFile);
  // kWrongUse is the request's default, so a line that parses but fits no command also ends here,
  // such as historik with two folders or saet without values.
  if (request.command == ConsoleCommand::kWrongUse || emptyFolder || templateMisused) {
    outcome.exitCode = kExitWrongUse;
    outcome.errors.push_back(emptyFolder    ? kConsoleEmptyFolderMessage
                             : request.json ? kConsoleWrongUseJsonMessage
                                            : kConsoleWrongUseMessage);
    outcome.showUsage = true;
    Print(request, outcome, streams);
    return outcome.exitCode;
  }

  // gendan's number is the command's own: no till is read for a wrong one.
  if (request.command == ConsoleCommand::kRestore && !request.generationNumber) {
    // Reached by "0" or "2a". A number of ten digits or more, such as 1000000000, is not stopped
    // here: it counts as a very large number and goes on to Restore.
    outcome.exitCode = kExitWrongUse;
    outcome.errors.push_back(FillIn(kConsoleGenerationNumberMessage, {request.generationText}));
    outcome.showUsage = true;
    Print(request, outcome, streams);
    return outcome.exitCode;
  }

  std::vector<std::filesystem::path> folders;
  ReadAssignments values;
  // Both run before any till, and a folder list that fails keeps the values from being read, so
  // only the first failure is reported.
  if (!TillFolders(request, programFolder, folders, outcome) ||
      !ReadValues(request, values, outcome)) {
    Print(request, outcome, streams);
    return outcome.exitCode;
  }
  if (request.command == ConsoleCommand::kHistory) {
    // historik takes at most one folder and no list, so the first folder is the only one.
    return PrintHistory(request, folders.front(), streams);
  }
  if (request.asTemplate) return PrintTemplate(folders.front(), outcome, streams);
  // Faults in the values stop the run before any till is touched; one till
  // shows its rows beside them.
  if (!values.faults.empty() && folders.size() > 1) {
    RefuseValues(values, false, outcome);
    // Makes sure a refused run does not end with 0 if RefuseValues left the code as it was.
    if (outcome.exitCode == kExitAllValid) outcome.exitCode = kExitRowInvalid;
    Print(request, outcome, streams);
    return outcome.exitCode;
  }

  std::vector<ConsoleOutcome> tills;
  int exitCode = kExitAllValid;
  for (const std::filesystem::path& folder : folders) {
    tills.push_back(RunOneTill(request, values, folder, clock));
    // Works because the codes rise with severity: tills ending in 0, 2 and 1 give 2. A failing
    // till does not stop those after it, and what earlier tills wrote stays written.
    exitCode = std::max(exitCode, tills.back().exitCode);
  }
  // Kept apart from the tills, since a CSV file that cannot be written is the fault of none of
  // them.
  ConsoleOutcome reportFailure;
  if (request.csvFile) {
    if (const std::optional<std::string> refusal =
            WriteNamedFile(*request.csvFile, CsvReport(tills))) {
      reportFailure.errors.push_back(
          FillIn(kConsoleReportNotWrittenMessage, {*request.csvFile, *refusal}));
      exitCode = std::max(exitCode, kExitFileFailed);
    }
  }

  if (tills.size() == 1 && !request.brief) {
    tills.front().errors.insert(tills.front().errors.end(), reportFailure.errors.begin(),
                                reportFailure.errors.end());
    // The run's code, which a failed CSV file may have raised, so that the printed outcome agrees
    // with the code returned.
    tills.front().exitCode = exitCode;
    Print(request, tills.front(), streams);
  } else if (request.json) {
    // A single till with --kort comes here as well and gets the form for many tills, with one
    // entry.
    streams.out += TillsJsonReport(request.commandName, tills, exitCode);
  } else {
    // Each till's line says why it failed.
    streams.out += tills.size() == 1 ? BriefLine(tills.front()) + "\n" : TillsTextReport(tills);
    streams.err += TextErrors(reportFailure);
  }
  return exitCode;
}

}  // namespace pelrax
