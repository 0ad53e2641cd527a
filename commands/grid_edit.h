// A value typed into the field grid, on its way into the table, and the
// rows that the grid then shows.
#pragma once

#include <string_view>
#include <vector>

#include "store/field_database.h"
#include "store/field_row.h"

namespace pelrax {

// Whether an edit of the row with this key is dropped rather than stored: the
// key holds "notat" anywhere. The notes are the catalogue's guidance; the
// user reads them and cannot change them. (Why this test differs from the
// other note tests is told in fields/note_keys.h.)
bool IsProtectedNoteKey(std::string_view ansiKey);

// Stores the edited row (the row as the grid shows it, with the value typed)
// unless it is a note row. Raises StoreError when the table cannot store it.
void StoreEditedValue(FieldDatabase& database, const FieldRow& editedRow);

// Puts the edited row in rows, as StoreEditedValue stores it in the table:
// the row of its LbNr takes it whole, unless it is a note row.
void PutEditInRows(std::vector<FieldRow>& rows, const FieldRow& editedRow);

// StoreEditedValue for the grid: a damaged table is replaced on the spot and
// MendedTableError raised with the message that says so; every other
// failure is raised as it is.
void StoreGridEditOrMend(FieldDatabase& database, const FieldRow& editedRow);

// The rows as the table holds them, for the grid after an edit; none while
// the table is closed. A damaged table is mended as StoreGridEditOrMend does.
std::vector<FieldRow> ReadGridRowsOrMend(FieldDatabase& database);

}  // namespace pelrax
