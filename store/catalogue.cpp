#include "store/catalogue.h"

#include <set>
#include <string>

#include "fields/field_definitions.h"
#include "text/ansi_text.h"
#include "text/letter_case.h"

namespace pelrax {
namespace {

// The row of one definition; a note takes its number.
FieldRow CatalogueRow(const FieldDefinition& field, int noteNumber) {
  FieldRow row;
  if (field.IsNote()) {
    row.key = Utf8ToAnsi(field.key) + "_" + std::to_string(noteNumber);
    row.value = Utf8ToAnsi(field.noteText);
    row.valid = true;
  } else {
    row.key = Utf8ToAnsi(field.key);
    row.value = Utf8ToAnsi(field.fixedValue.value_or(""));
    // A fixed value, even an empty one, marks the row valid; otherwise only kValidFromStart does.
    if (field.fixedValue || field.Has(kValidFromStart)) row.valid = true;
  }
  row.info = Utf8ToAnsi(field.info);
  return row;
}

}  // namespace

std::vector<FieldRow> CatalogueRows() {
  std::vector<FieldRow> rows;
  int noteNumber = 1;
  for (const FieldDefinition& field : FieldDefinitions()) {
    rows.push_back(CatalogueRow(field, noteNumber));
    if (field.IsNote()) ++noteNumber;
  }
  return rows;
}

void FillCatalogue(FieldDatabase& database) {
  std::set<std::string, std::less<>> held;
  for (const FieldRow& row : database.ReadRows()) held.insert(UpperCasedAscii(row.key));
  // Every note goes in unless a row "notat" is held, so the notes that go
  // in keep the catalogue's numbers, which begin at 1.
  std::vector<FieldRow> missing;
  const std::vector<FieldRow> catalogue = CatalogueRows();
  const std::span<const FieldDefinition> fields = FieldDefinitions();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (!held.contains(UpperCasedAscii(Utf8ToAnsi(fields[i].key)))) missing.push_back(catalogue[i]);
  }
  database.InsertRows(missing);
}

}  // namespace pelrax
