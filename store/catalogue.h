// The field catalogue: the fixed, ordered setup keys with their guidance
// texts, and the note rows that head groups of keys.
#pragma once

#include <string_view>

#include "store/field_store.h"

namespace pelrax {

// Inserts the row of one catalogue entry through the lookup cursor unless a
// row with that key is already there (letter case ignored). A note entry
// passes the key "notat" and becomes notat_<NoteCounter>, raising the counter.
void AddCatalogueField(FieldStore& store, std::string_view key, std::string_view noteText,
                       std::string_view infoText);

// Adds the 47 catalogue entries in order. The load command sets the note
// counter to 1 just before.
void FillCatalogue(FieldStore& store);

}  // namespace pelrax
