#include "commands/commands.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "commands/field_validation.h"
#include "commands/grid_edit.h"
#include "commands/overwrite_check.h"
#include "commands/setup_file_values.h"
#include "setupfile/setup_file.h"
#include "store/catalogue.h"
#include "store/commit_even_on_error.h"
#include "store/store_error.h"
#include "text/danish_texts.h"
#include "text/letter_case.h"

namespace pelrax {
namespace {

// A command on a table that failed to open at start stops with this error.
void RequireOpenTable(const FieldDatabase& database) {
  if (!database.IsOpen()) {
    throw StoreError(StoreFailure::kClosed, kTableClosedMessage);
  }
}

// Stores a value still being typed, in a transaction of its own.
void StorePendingEdit(FieldDatabase& database, GridState& grid) {
  if (!grid.pendingEdit) return;
  const FieldRow edited = *std::exchange(grid.pendingEdit, std::nullopt);
  StoreGridEdit(database, edited);
}

// The row being validated is current, so that an error leaves it there.
void ValidateInSequence(FieldDatabase& database, GridState& grid, const SetupFileSnapshot* file) {
  for (const FieldRow& row : database.ReadRows()) {
    grid.currentRow = row.sequence;
    ValidateKey(database, row.key, file);
  }
}

// Validates the rows held, in LbNr order, by their keys in key order (letter
// case ignored), as finding each key in the table would: the rule of a key
// goes to the first row, in LbNr order, whose key differs from it in letter
// case at most. rows then hold what the table holds.
void ValidateInKeyOrder(FieldDatabase& database, std::vector<FieldRow>& rows,
                        const SetupFileSnapshot* file) {
  std::map<std::string, FieldRow*, std::less<>> firstOfKey;
  for (FieldRow& row : rows) firstOfKey.try_emplace(UpperCasedAscii(row.key), &row);
  std::vector<std::string> keys;
  keys.reserve(rows.size());
  for (const FieldRow& row : rows) keys.push_back(row.key);
  // Stable: keys that differ in letter case alone stay in LbNr order.
  std::stable_sort(keys.begin(), keys.end(), [](const std::string& a, const std::string& b) {
    return CompareIgnoringCase(a, b) < 0;
  });
  for (const std::string& key : keys) {
    const std::optional<std::string_view> ruleCode = RuleCodeOf(key);
    if (ruleCode) ApplyRuleToRow(database, *firstOfKey.at(UpperCasedAscii(key)), *ruleCode, file);
  }
}

}  // namespace

void ReloadFromSetupFile(FieldDatabase& database, Notices& notices, GridState& grid) {
  RequireOpenTable(database);
  // A value still being typed is stored before everything goes.
  StorePendingEdit(database, grid);
  CommitEvenOnError transaction(database);
  database.DeleteAllRows();
  FillCatalogue(database);
  grid.setupFile = TakeSetupFileValues(database, notices);
  ValidateInSequence(database, grid, grid.setupFile ? &*grid.setupFile : nullptr);
  const std::vector<FieldRow> rows = database.ReadRows();
  if (!rows.empty()) grid.currentRow = rows.front().sequence;
  transaction.Commit();
}

void SaveToSetupFile(FieldDatabase& database, Notices& notices, GridState& grid,
                     const StampClock& clock, const platform::FileCalls& calls) {
  RequireOpenTable(database);
  // A value still being typed is stored, so that it is validated and written.
  StorePendingEdit(database, grid);
  // The one reading of the rows: validation judges them, the writer writes them.
  std::vector<FieldRow> rows = database.ReadRows();
  if (rows.empty()) {
    notices.Notify(kEmptyTableMessage);
    return;
  }
  {
    // A value that a load took from the file as it stands now and that the
    // reading changed is not written back silently.
    const std::optional<SetupFileSnapshot> file =
        ReadSetupFileSnapshot(SetupFilePath(database.Directory()));
    CommitEvenOnError transaction(database);
    ValidateInKeyOrder(database, rows, file ? &*file : nullptr);
    transaction.Commit();
  }
  if (!std::all_of(rows.begin(), rows.end(), [](const FieldRow& row) { return row.IsValid(); })) {
    notices.Notify(kInvalidRowsMessage);
    return;
  }
  grid.currentRow = rows.back().sequence;
  SetupFileSnapshot written;
  const std::optional<std::string> backupRefusal =
      WriteRowsToSetupFile(database.Directory(), rows, clock, calls, &written);
  grid.setupFile = std::move(written);
  if (!backupRefusal) {
    notices.Notify(kSavedMessage);
    return;
  }
  // The way back that the README gives would bring back an older setup.
  notices.Notify(std::string(kSavedMessage) + "\n" + kBackupNotReplacedNotice + *backupRefusal);
}

bool RunLoadCommand(FieldDatabase& database, UserDialogs& dialogs, GridState& grid) {
  if (!dialogs.Confirm(kLoadQuestion)) return false;
  ReloadFromSetupFile(database, dialogs, grid);
  return true;
}

bool RunSaveCommand(FieldDatabase& database, UserDialogs& dialogs, GridState& grid,
                    const StampClock& clock) {
  if (!dialogs.Confirm(kSaveQuestion)) return false;
  // Before anything is stored or written; an empty or closed table writes
  // nothing, so there is nothing to ask.
  const bool writes = database.IsOpen() && !database.ReadRows().empty();
  const SetupFileSnapshot* known = grid.setupFile ? &*grid.setupFile : nullptr;
  if (writes && !OverwriteAgreed(known, SetupFilePath(database.Directory()), dialogs)) {
    return false;
  }
  SaveToSetupFile(database, dialogs, grid, clock);
  return true;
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
