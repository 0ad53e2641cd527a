// The field table in its database: made where it is missing, and opened in
// the program's folder.
#pragma once

#include <filesystem>

#include "store/field_database.h"

namespace pelrax {

// Creates the table and its two indexes where they are missing; an existing
// table is never altered or emptied.
void CreateFieldTable(FieldDatabase& database);

// Points the database at folder, opens the connection and creates what is
// missing. Stops at the first failure, leaving the later steps undone.
void OpenFieldTable(FieldDatabase& database, const std::filesystem::path& folder);

}  // namespace pelrax
