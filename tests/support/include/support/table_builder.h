// Builds and reads a field table for a test or a benchmark, with keys and
// values as UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "setupfile/setup_file_writer.h"
#include "store/field_database.h"

namespace pelrax::testing {

using KeyValue = std::pair<std::string, std::string>;  // UTF-8

// Inserts rows with the given keys and values, in that order (and so in
// sequence), their marks unset.
void InsertRows(FieldDatabase& database, const std::vector<KeyValue>& rows);
void InsertKeys(FieldDatabase& database, const std::vector<std::string>& keys);

// Sets the value of the row the table finds for key; throws where there is none.
void SetValue(FieldDatabase& database, std::string_view key, std::string_view utf8Value);

// Every row's key and value in sequence.
std::vector<KeyValue> RowsOf(FieldDatabase& database);
std::vector<std::string> KeysOf(FieldDatabase& database);

// The catalogue with values as a till's setup file holds them: numbers for
// the numeric keys, a path for every other key; the notes as they are.
void FillWithTypicalValues(FieldDatabase& database);

// Replaces the setup file in the database's folder with the table's rows in
// LbNr order through the save's own writer (WriteBytesToSetupFile), without
// the save's checks; raises and returns as that does.
std::optional<std::string> WriteTableToSetupFile(FieldDatabase& database, const StampClock& clock);

}  // namespace pelrax::testing
