// The field database's setup: the field table made where it is missing, the
// database opened in the program's folder, and replaced by a new, empty one
// where its file is damaged.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_replace.h"
#include "store/field_database.h"
#include "store/store_error.h"

namespace pelrax {

// Creates the table and its two indexes where they are missing; an existing
// table is never altered or emptied.
void CreateFieldTable(FieldDatabase& database);

// Points the database at folder, opens the connection and creates what is
// missing. Stops at the first failure, leaving the later steps undone.
void OpenFieldDatabase(FieldDatabase& database, const std::filesystem::path& folder);

// As OpenFieldDatabase, with the table in memory: no file is opened or made.
void OpenFieldDatabaseInMemory(FieldDatabase& database, const std::filesystem::path& folder);

// After the table's own file was found damaged, at the start or in a
// command: moves the file and its log aside together to
// PELRAX_JSON.sqlite.beskadiget and its -wal (replacing older ones) and
// opens a new, empty table in their place. The table holds nothing that the
// setup file does not, other than edits not yet saved, and the setup file is
// not touched. Returns the message that tells the user what happened, naming
// reloadCommand as the way to fill the new table again; where
// the two could not go aside together, the table stays closed, both stay
// where they lay (or, where the log could not come back, the message says
// where it lies), and the message says what to do. Tests put move calls in
// place that fail.
std::string ReplaceDamagedFieldDatabase(FieldDatabase& database, const StoreError& damage,
                                        std::string_view reloadCommand,
                                        const platform::FileCalls& calls = platform::FileCalls{});

// Opens the table as OpenFieldDatabase does, replacing a damaged one. Returns
// the replacement's message when there was one; raises every other failure.
std::optional<std::string> OpenOrReplaceFieldDatabase(FieldDatabase& database,
                                                      const std::filesystem::path& folder,
                                                      std::string_view reloadCommand);

}  // namespace pelrax
