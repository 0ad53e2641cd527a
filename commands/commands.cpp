#include "commands/commands.h"

#include "commands/setup_file_values.h"
#include "commands/stored_together.h"
#include "rules/validation.h"
#include "store/catalogue.h"

namespace pelrax {
namespace {

void DeleteEveryRow(FieldCursor& lookup) {
  lookup.First();
  while (!lookup.AtEnd()) lookup.Delete();
}

// In LbNr order, through the display cursor; the rule itself finds the row
// on the lookup cursor.
void ValidateInLbNrOrder(FieldStore& store) {
  FieldCursor& display = store.TPELRAX_JSON;
  for (display.First(); !display.AtEnd(); display.Next()) {
    ValidateKey(store, display.ReadText(Column::FeltNavn));
  }
}

bool EveryRowValid(FieldCursor& lookup) {
  bool valid = true;
  for (lookup.First(); !lookup.AtEnd(); lookup.Next()) {
    if (valid && !lookup.ReadOK()) valid = false;
  }
  return valid;
}

}  // namespace

void ReloadFromSetupFile(FieldStore& store, Notices& notices) {
  // Stores a value still being typed before everything goes.
  RefreshBothCursors(store);
  StoredTogether transaction(store);
  DeleteEveryRow(store.TPELRAX_JSON2);
  RefreshBothCursors(store);
  FillCatalogue(store);
  TakeSetupFileValues(store, notices);
  RefreshBothCursors(store);
  ValidateInLbNrOrder(store);
  RefreshBothCursors(store);
  store.TPELRAX_JSON.First();
  transaction.Commit();
}

void ValidateAllFields(FieldStore& store) {
  FieldCursor& lookup = store.TPELRAX_JSON2;
  // ValidateKey finds the row on this same cursor and leaves it there, so
  // the walk goes on from the row just validated.
  for (lookup.First(); !lookup.AtEnd(); lookup.Next()) {
    ValidateKey(store, lookup.ReadText(Column::FeltNavn));
  }
}

void SaveToSetupFile(FieldStore& store, Notices& notices, const StampClock& clock) {
  // Stores a value still being typed, so that it is validated and written.
  RefreshBothCursors(store);
  StoredTogether transaction(store);
  ValidateAllFields(store);
  RefreshBothCursors(store);
  const bool allValid = EveryRowValid(store.TPELRAX_JSON2);
  RefreshBothCursors(store);
  transaction.Commit();
  if (!allValid) {
    notices.Notify(kInvalidRowsMessage);
    return;
  }
  WriteTableToSetupFile(store, clock);
  notices.Notify(kSavedMessage);
}

void RunLoadCommand(FieldStore& store, UserDialogs& dialogs) {
  if (!dialogs.Confirm(kLoadQuestion)) return;
  ReloadFromSetupFile(store, dialogs);
}

void RunSaveCommand(FieldStore& store, UserDialogs& dialogs, const StampClock& clock) {
  if (!dialogs.Confirm(kSaveQuestion)) return;
  SaveToSetupFile(store, dialogs, clock);
}

std::string ErrorBoxText(const std::string& utf8Message) {
  // The last byte of a UTF-8 letter outside ASCII is above the full stop as
  // well, so the byte test agrees with one on the character.
  if (!utf8Message.empty() && static_cast<unsigned char>(utf8Message.back()) > '.') {
    return utf8Message + '.';
  }
  return utf8Message;
}

}  // namespace pelrax
