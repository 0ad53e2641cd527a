// A judgement of the rows (commands/field_validation.h) into the table.
#pragma once

#include <vector>

#include "commands/field_validation.h"
#include "store/field_database.h"

namespace pelrax {

// Stores the rows whose value or mark the judgement changed, in one
// transaction and all or nothing; nothing where none changed.
void StoreJudgement(FieldDatabase& database, const std::vector<FieldRow>& rows,
                    const RowsJudgement& judgement);

}  // namespace pelrax
