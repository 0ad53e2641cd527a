/*
 * Takes an edited row into the table or into rows held in memory, in both cases dropping a note
 * row without an error. The OrMend functions do their table work inside RunMendingDamage.
 */
#include "commands/grid_edit.h"

#include "commands/table_mending.h"
#include "fields/note_keys.h"

namespace pelrax {

bool IsProtectedNoteKey(std::string_view ansiKey) {
  // The search is case-sensitive: a key holding "notat" is protected, one holding "NOTAT" is not.
  return ansiKey.find(kNoteKeyText) != std::string_view::npos;
}

void StoreEditedValue(FieldDatabase& database, const FieldRow& editedRow) {
  if (IsProtectedNoteKey(editedRow.key)) return;
  database.UpdateRow(editedRow);
}

void PutEditInRows(std::vector<FieldRow>& rows, const FieldRow& editedRow) {
  if (IsProtectedNoteKey(editedRow.key)) return;
  for (FieldRow& row : rows) {
    if (row.sequence == editedRow.sequence) row = editedRow;
  }
}

void StoreGridEditOrMend(FieldDatabase& database, const FieldRow& editedRow) {
  RunMendingDamage(database, [&] { StoreEditedValue(database, editedRow); });
}

std::vector<FieldRow> ReadGridRowsOrMend(FieldDatabase& database) {
  std::vector<FieldRow> rows;
  // A closed table gives an empty list and is never read.
  if (!database.IsOpen()) return rows;
  RunMendingDamage(database, [&] { rows = database.ReadRows(); });
  return rows;
}

}  // namespace pelrax
