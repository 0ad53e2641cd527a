#include "console/setup_judgement.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "commands/commands.h"
#include "commands/field_validation.h"
#include "commands/judgement_store.h"
#include "commands/row_failure_reason.h"
#include "console/kept_notices.h"
#include "fields/field_definitions.h"
#include "rules/integer_text.h"
#include "setupfile/setup_file.h"
#include "store/field_database_setup.h"
#include "store/store_error.h"
#include "text/ansi_text.h"
#include "text/danish_texts.h"
#include "text/fill_in.h"

namespace pelrax {

std::optional<std::string> LoadSetupFileInMemory(FieldDatabase& database,
                                                 const std::filesystem::path& folder,
                                                 CommandState& state) {
  OpenFieldDatabaseInMemory(database, folder);
  // The window's words for the reading are not the console's.
  KeptNotices ignored;
  try {
    ReloadFromSetupFile(database, ignored, state);
  } catch (const ConversionError&) {
    // The load stops at a value that is not an integer; JudgeEveryRow
    // judges that row and the ones after it.
  }
  const std::string path = PathText(SetupFilePath(folder));
  switch (state.lastLoad.reading) {
    case SetupFileReading::kRead:
      return std::nullopt;
    case SetupFileReading::kMissing:
      return FillIn(kConsoleSetupFileMissingMessage, {path});
    case SetupFileReading::kCutShort:
      return FillIn(kConsoleSetupFileNotReadMessage, {path});
    case SetupFileReading::kHeld:
    case SetupFileReading::kNoAccess:
    case SetupFileReading::kNotOpened:
      break;
  }
  return FillIn(kConsoleSetupFileNotOpenedMessage, {path});
}

std::vector<RowVerdict> JudgeEveryRow(FieldDatabase& database, const CommandState& state) {
  const SetupFileSnapshot* file = state.setupFile ? &*state.setupFile : nullptr;
  std::vector<FieldRow> rows = database.ReadRows();
  // The save's own judgement, which goes on past a value that is no integer:
  // the error's own words are the window's English box, the reason says it
  // in Danish.
  const RowsJudgement judgement =
      JudgeRows(rows, JudgingOrder::kKeyOrder, file, state.typedKeys, AtNotAnInteger::kGoOn);
  StoreJudgement(database, rows, judgement);
  std::set<std::int64_t> notIntegers;
  for (const std::size_t place : judgement.notIntegers) notIntegers.insert(rows[place].sequence);

  std::vector<RowVerdict> verdicts;
  for (const FieldRow& row : rows) {
    if (!RuleCodeOf(row.key)) continue;
    RowVerdict verdict;
    verdict.key = AnsiToUtf8(row.key);
    verdict.shownValue = ShownValue(row.key, row.value);
    const auto notInteger = notIntegers.find(row.sequence);
    verdict.valid = row.IsValid() && notInteger == notIntegers.end();
    // A row whose value is no integer keeps the mark it had; the grid's
    // reason is that of a red row.
    FieldRow judged = row;
    judged.valid = verdict.valid;
    verdict.reason = RowFailureReason(judged, file, &state.typedKeys);
    if (notInteger != notIntegers.end()) {
      verdict.reason += (verdict.reason.empty() ? "" : " ") + std::string(kConsoleNotAnIntegerText);
    }
    verdicts.push_back(std::move(verdict));
  }
  return verdicts;
}

}  // namespace pelrax
