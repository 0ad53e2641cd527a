#include "commands/grid_edit.h"

#include "fields/note_keys.h"

namespace pelrax {

bool IsProtectedNoteKey(std::string_view ansiKey) {
  return ansiKey.find(kNoteKeyText) != std::string_view::npos;
}

void StoreGridEdit(FieldDatabase& store, const FieldRow& editedRow) {
  if (IsProtectedNoteKey(editedRow.key)) return;
  store.UpdateRow(editedRow);
}

}  // namespace pelrax
