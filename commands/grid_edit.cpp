#include "commands/grid_edit.h"

#include "fields/note_keys.h"

namespace pelrax {

bool IsProtectedNoteKey(std::string_view ansiKey) {
  return ansiKey.find(kNoteKeyText) != std::string_view::npos;
}

void StoreGridEdit(FieldDatabase& database, const FieldRow& editedRow) {
  if (IsProtectedNoteKey(editedRow.key)) return;
  database.UpdateRow(editedRow);
}

}  // namespace pelrax
