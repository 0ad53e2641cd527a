// Note rows: the catalogue's guidance texts between the keys, numbered
// notat_1, notat_2, ...
//
// Four tests decide whether something is a note, each where it is needed,
// and they differ on purpose: each keeps what its part of the program has
// always done with a key that only looks like a note key (NOTAT_1, xnotat,
// notatx), and users' tables and files may hold such keys.
//  - the catalogue: the definition's key is exactly "notat"
//    (FieldDefinition::IsNote), as the note entries are written there;
//  - the reader: bytes 2 to 6 of the raw line are "notat" (IsSkippedLine),
//    which passes over the writer's note lines and its stamp line before any
//    cleaning, and nothing that is indented differently;
//  - the grid's colours: the key begins with "notat" (IsGreyNoteKey);
//  - the edits: the key holds "notat" anywhere (IsProtectedNoteKey), which
//    keeps every note row, however numbered, from being changed.
#pragma once

#include "text/note_key.h"
