/*
 * Fills, changes and reads back a field table for tests, taking and giving text as UTF-8 while the
 * table itself holds ANSI. The conversion is done here at the edge, so a test can compare with
 * plain UTF-8 literals. Changing a value needs its row to be there already, which is why the
 * typical fill first makes the catalogue's rows and then overwrites their values.
 */
#include "support/table_builder.h"

#include <map>
#include <optional>
#include <stdexcept>

#include "commands/setup_file_values.h"
#include "store/catalogue.h"
#include "text/ansi_text.h"

namespace pelrax::testing {

void InsertRows(FieldDatabase& database, const std::vector<KeyValue>& rows) {
  for (const auto& [key, value] : rows) {
    FieldRow row;
    row.key = Utf8ToAnsi(key);
    row.value = Utf8ToAnsi(value);
    database.InsertRow(row);
  }
}

void InsertKeys(FieldDatabase& database, const std::vector<std::string>& keys) {
  for (const auto& key : keys) InsertRows(database, {{key, ""}});
}

void SetValue(FieldDatabase& database, std::string_view key, std::string_view utf8Value) {
  std::optional<FieldRow> row = database.FindRow(Utf8ToAnsi(key));
  // A missing row throws, so a misspelt key stops the test instead of leaving the table unchanged.
  if (!row) throw std::runtime_error("no row " + std::string(key));
  row->value = Utf8ToAnsi(utf8Value);
  database.UpdateRow(*row);
}

std::vector<KeyValue> RowsOf(FieldDatabase& database) {
  std::vector<KeyValue> rows;
  for (const FieldRow& row : database.ReadRows()) {
    rows.emplace_back(AnsiToUtf8(row.key), AnsiToUtf8(row.value));
  }
  return rows;
}

std::vector<std::string> KeysOf(FieldDatabase& database) {
  std::vector<std::string> keys;
  for (const FieldRow& row : database.ReadRows()) keys.push_back(AnsiToUtf8(row.key));
  return keys;
}

void FillWithTypicalValues(FieldDatabase& database) {
  FillCatalogue(database);
  const std::map<std::string, std::string> numbers = {
      {"top", "200"}, {"left", "300"}, {"minimize_delay_msek", "200"}, {"delay_msek", "300"}};
  for (FieldRow row : database.ReadRows()) {
    // Note rows keep the catalogue's text. Searching backwards from position 0 can match only at
    // the start, so this is a prefix test.
    if (row.key.rfind("notat_", 0) == 0) continue;
    const auto number = numbers.find(row.key);
    // The key top gets 200, while firmanavn gets C:\Kasse\Værdi_for_firmanavn, with the æ
    // converted for the table.
    row.value =
        number != numbers.end() ? number->second : Utf8ToAnsi("C:\\Kasse\\Værdi_for_" + row.key);
    database.UpdateRow(row);
  }
}

std::optional<std::string> WriteTableToSetupFile(FieldDatabase& database, const StampClock& clock) {
  return WriteBytesToSetupFile(database.Directory(),
                               SetupFileBytesOfRows(database.ReadRows(), clock));
}

}  // namespace pelrax::testing
