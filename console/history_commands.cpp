#include "console/history_commands.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "commands/generation_values.h"
#include "console/console_save.h"
#include "console/setup_judgement.h"
#include "history/setup_history.h"
#include "platform/file_system.h"
#include "platform/shared_read_file.h"
#include "setupfile/setup_file.h"
#include "store/store_error.h"
#include "text/ansi_text.h"
#include "text/danish_texts.h"
#include "text/fill_in.h"

namespace pelrax {
namespace {

// The history's folder as the history names it: beside the file that the
// setup file's links lead to.
std::filesystem::path HistoryFolderOfTill(const std::filesystem::path& folder) {
  return HistoryFolderOf(platform::FileBehindLinks(SetupFilePath(folder)));
}

// Refuses the restore for the values of the earlier setup that the reading
// of its file changes: a save would refuse them too.
void RefuseGeneration(const GenerationValues& values, std::size_t number, ConsoleOutcome& outcome) {
  const std::string shownNumber = std::to_string(number);
  for (const GenerationValues::Refusal& refusal : values.refusals) {
    outcome.errors.push_back(FillIn(kConsoleGenerationValueLine,
                                    {AnsiToUtf8(refusal.key), shownNumber, refusal.reason}));
  }
  outcome.errors.push_back(FillIn(kConsoleGenerationNotRestoredMessage, {shownNumber}));
  outcome.exitCode = kExitRowInvalid;
}

}  // namespace

HistoryOutcome ListHistory(const std::filesystem::path& folder) {
  HistoryOutcome outcome;
  const std::filesystem::path setupFile = SetupFilePath(folder);
  outcome.file = PathText(setupFile);
  outcome.folder = PathText(HistoryFolderOfTill(folder));
  // The newest setup's changes are those against the setup file: where it
  // cannot be read, historik says so as the other commands do.
  try {
    FieldDatabase database;
    CommandState state;
    if (const std::optional<std::string> failure = LoadSetupFileInMemory(database, folder, state)) {
      outcome.errors.push_back(*failure);
      outcome.exitCode = kExitFileFailed;
      return outcome;
    }
  } catch (const std::exception& error) {
    outcome.errors.push_back(error.what());
    outcome.exitCode = kExitFileFailed;
    return outcome;
  }
  outcome.entries = HistoryOf(setupFile);
  return outcome;
}

void Restore(const std::filesystem::path& folder, std::size_t number, bool trialOnly,
             const StampClock& clock, ConsoleOutcome& outcome) {
  outcome.trialOnly = trialOnly;
  FieldDatabase database;
  CommandState state;
  if (!LoadAndJudge(folder, ReadAssignments{}, database, state, outcome)) return;
  // Listed after the load: a save that comes in between changes the setup
  // file, and the save below then writes nothing, so that the number is
  // always read against the setup that was loaded.
  const std::vector<Generation> generations = ListGenerations(SetupFilePath(folder));
  if (number > generations.size()) {
    outcome.errors.push_back(FillIn(kConsoleNoSuchGenerationMessage,
                                    {std::to_string(number), std::to_string(generations.size()),
                                     PathText(HistoryFolderOfTill(folder))}));
    outcome.exitCode = kExitWrongUse;
    return;
  }
  const Generation& chosen = generations[number - 1];
  outcome.restored = chosen;
  outcome.restoredNumber = number;
  const std::optional<std::string> bytes =
      platform::ReadWholeFile(platform::LongPathForm(chosen.file));
  if (!bytes) {
    outcome.errors.push_back(
        FillIn(kConsoleGenerationNotReadMessage, {std::to_string(number), PathText(chosen.file)}));
    outcome.exitCode = kExitFileFailed;
    return;
  }
  const GenerationValues values = ValuesOfGeneration(database.ReadRows(), *bytes);
  if (!values.refusals.empty()) {
    RefuseGeneration(values, number, outcome);
    return;
  }
  const SetupFileSnapshot before = *state.setupFile;
  for (const FieldRow& edited : values.edits) StoreTypedValue(database, edited, state);
  SaveAndReport(database, state, before, trialOnly, clock, outcome);
}

}  // namespace pelrax
