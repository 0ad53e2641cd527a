// The field catalogue: the rows the table starts from, taken from the field
// definitions in file order, with the note rows numbered as they come.
#pragma once

#include <vector>

#include "store/field_database.h"
#include "store/field_row.h"

namespace pelrax {

// The rows of the catalogue in order, as Windows-1252 text: each key with its
// info text, its fixed value and its start mark; each note entry as
// notat_1, notat_2, ... holding its text and marked valid.
std::vector<FieldRow> CatalogueRows();

// Inserts the catalogue's rows in order, leaving out a row whose key (the
// definition's key, "notat" for a note) the table already holds in any case.
// The notes that go in are numbered from 1.
void FillCatalogue(FieldDatabase& database);

}  // namespace pelrax
