#include "store/catalogue.h"

#include <string>

#include "fields/field_definitions.h"
#include "text/ansi_text.h"

namespace pelrax {
namespace {

// The row of one definition; a note takes its number.
FieldRow CatalogueRow(const FieldDefinition& field, int noteNumber) {
  FieldRow row;
  if (field.IsNote()) {
    row.feltNavn = Utf8ToAnsi(field.key) + "_" + std::to_string(noteNumber);
    row.feltData = Utf8ToAnsi(field.noteText);
    row.feltOK = true;
  } else {
    row.feltNavn = Utf8ToAnsi(field.key);
    row.feltData = Utf8ToAnsi(field.fixedValue.value_or(""));
    if (field.fixedValue || field.Has(kValidFromStart)) row.feltOK = true;
  }
  row.feltInfo = Utf8ToAnsi(field.info);
  return row;
}

void InsertRow(FieldCursor& lookup, const FieldRow& row) {
  lookup.Insert();
  lookup.WriteAnsi(Column::FeltNavn, row.feltNavn);
  lookup.WriteAnsi(Column::FeltInfo, row.feltInfo);
  lookup.WriteAnsi(Column::FeltData, row.feltData);
  if (row.feltOK) lookup.WriteOK(*row.feltOK);
  lookup.Post();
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

void FillCatalogue(FieldStore& store) {
  FieldCursor& lookup = store.TPELRAX_JSON2;
  int noteNumber = 1;
  for (const FieldDefinition& field : FieldDefinitions()) {
    if (lookup.FindKey(Utf8ToAnsi(field.key))) continue;
    InsertRow(lookup, CatalogueRow(field, noteNumber));
    if (field.IsNote()) ++noteNumber;
  }
}

}  // namespace pelrax
