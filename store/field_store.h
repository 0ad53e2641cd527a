// The field table's components, owned for the life of the program: the
// connection, the display cursor (LbNr order, behind the grid) and the lookup
// cursor (FeltNavn order, for finding a row by its key).
#pragma once

#include <filesystem>

#include "store/field_cursor.h"
#include "store/field_database.h"

namespace pelrax {

struct FieldStore {
  FieldDatabase Database;
  FieldCursor TPELRAX_JSON{Database, CursorOrder::LbNr};
  FieldCursor TPELRAX_JSON2{Database, CursorOrder::FeltNavn};

  // The folder that holds the table and the setup file.
  const std::filesystem::path& Folder() const { return Database.Directory(); }
};

// Creates the table and its two indexes where they are missing; an existing
// table is never altered or emptied.
void CreateFieldTable(FieldDatabase& database);

// Points the store at folder, opens the connection, creates what is missing
// and opens the display cursor, then the lookup cursor. Stops at the first
// failure, leaving the later steps undone.
void OpenFieldStore(FieldStore& store, const std::filesystem::path& folder);

// Refreshes the display cursor, then the lookup cursor, as every command does
// between its phases.
void RefreshBothCursors(FieldStore& store);

}  // namespace pelrax
