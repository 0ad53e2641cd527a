/*
 * Turns the field definitions into table rows, either all of them as a list or just those the
 * table lacks, put straight into it; both ways build the row in CatalogueRow, and the caller keeps
 * the note count.
 */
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
  int noteNumber = 1;
  for (const FieldDefinition& field : FieldDefinitions()) {
    if (database.FindRow(Utf8ToAnsi(field.key))) continue;
    database.InsertRow(CatalogueRow(field, noteNumber));
    // A note left out takes no number, so the numbers have no gaps.
    if (field.IsNote()) ++noteNumber;
  }
}

}  // namespace pelrax
