// The field table, owned for the life of the program: the one truth about
// every row. Commands and the grid read it and change it through the
// connection's plain operations.
#pragma once

#include <filesystem>

#include "store/field_database.h"

namespace pelrax {

struct FieldStore {
  FieldDatabase Database;

  // The folder that holds the table and the setup file.
  const std::filesystem::path& Folder() const { return Database.Directory(); }
};

// Creates the table and its two indexes where they are missing; an existing
// table is never altered or emptied.
void CreateFieldTable(FieldDatabase& database);

// Points the store at folder, opens the connection and creates what is
// missing. Stops at the first failure, leaving the later steps undone.
void OpenFieldStore(FieldStore& store, const std::filesystem::path& folder);

}  // namespace pelrax
