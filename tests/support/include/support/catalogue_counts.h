// The catalogue's figures as the field definitions give them, so that a new
// key changes no figure written in a test.
#pragma once

#include <string>

namespace pelrax::testing {

// Every row of a fill into an empty table: the keys and the notes.
int CatalogueRowCount();
// The note rows among them, numbered notat_1 to notat_<NoteRowCount()>.
int NoteRowCount();
// The key of the last row, where a fill ends.
std::string LastCatalogueKey();

}  // namespace pelrax::testing
