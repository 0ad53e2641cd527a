// Why a row is marked red, as the grid's tooltip, its accessible description
// and the console's check say it.
#pragma once

#include <string>

#include "commands/typed_keys.h"
#include "setupfile/setup_file_snapshot.h"
#include "store/field_row.h"

namespace pelrax {

// The reasons, in Danish (UTF-8), one a line: what the rule asks, what the
// setup file cannot carry, what the reading of file changed. Empty for a row
// marked valid, a note row and a key the program does not know. The reasons
// follow the stored mark, as the colours do: a row still red after an edit
// that no command has validated gives the rule's reason.
// A value that typed holds is the user's: the reading's reason is never its.
std::string RowFailureReason(const FieldRow& row, const SetupFileSnapshot* file,
                             const TypedKeys* typed = nullptr);

}  // namespace pelrax
