/*
 * Counts are worked out afresh from the field definitions at each call, while the last key is read
 * from the catalogue's rows.
 */
#include "support/catalogue_counts.h"

#include <algorithm>

#include "fields/field_definitions.h"
#include "store/catalogue.h"

namespace pelrax::testing {

int CatalogueRowCount() {
  return static_cast<int>(FieldDefinitions().size());
}

int NoteRowCount() {
  const auto fields = FieldDefinitions();
  return static_cast<int>(std::count_if(
      fields.begin(), fields.end(), [](const FieldDefinition& field) { return field.IsNote(); }));
}

std::string LastCatalogueKey() {
  // back() needs at least one catalogue row.
  return CatalogueRows().back().key;
}

}  // namespace pelrax::testing
