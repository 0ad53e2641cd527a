#include "support/table_builder.h"

#include <map>
#include <optional>
#include <stdexcept>

#include "store/catalogue.h"
#include "text/ansi_text.h"

namespace pelrax::testing {

void InsertRows(FieldDatabase& store, const std::vector<KeyValue>& rows) {
  for (const auto& [key, value] : rows) {
    FieldRow row;
    row.key = Utf8ToAnsi(key);
    row.value = Utf8ToAnsi(value);
    store.InsertRow(row);
  }
}

void InsertKeys(FieldDatabase& store, const std::vector<std::string>& keys) {
  for (const auto& key : keys) InsertRows(store, {{key, ""}});
}

void SetValue(FieldDatabase& store, std::string_view key, std::string_view utf8Value) {
  std::optional<FieldRow> row = store.FindRow(Utf8ToAnsi(key));
  if (!row) throw std::runtime_error("no row " + std::string(key));
  row->value = Utf8ToAnsi(utf8Value);
  store.UpdateRow(*row);
}

std::vector<KeyValue> RowsOf(FieldDatabase& store) {
  std::vector<KeyValue> rows;
  for (const FieldRow& row : store.ReadRows()) {
    rows.emplace_back(AnsiToUtf8(row.key), AnsiToUtf8(row.value));
  }
  return rows;
}

std::vector<std::string> KeysOf(FieldDatabase& store) {
  std::vector<std::string> keys;
  for (const FieldRow& row : store.ReadRows()) keys.push_back(AnsiToUtf8(row.key));
  return keys;
}

void FillWithTypicalValues(FieldDatabase& store) {
  FillCatalogue(store);
  const std::map<std::string, std::string> numbers = {
      {"top", "200"}, {"left", "300"}, {"minimize_delay_msek", "200"}, {"delay_msek", "300"}};
  for (FieldRow row : store.ReadRows()) {
    if (row.key.rfind("notat_", 0) == 0) continue;
    const auto number = numbers.find(row.key);
    row.value =
        number != numbers.end() ? number->second : Utf8ToAnsi("C:\\Kasse\\Værdi_for_" + row.key);
    store.UpdateRow(row);
  }
}

}  // namespace pelrax::testing
