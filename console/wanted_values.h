// The wanted values of kontroller (--mod FIL, FELT=VÆRDI) held up against a
// till's rows.
#pragma once

#include <vector>

#include "console/console_report.h"
#include "console/value_assignments.h"
#include "store/field_database.h"

namespace pelrax {

// Lists in outcome each wanted value that the key's row does not hold, the
// wanted value as the key's rule leaves it, as a save would store it; the
// password compared, never shown.
void CompareWithWanted(FieldDatabase& database, const std::vector<ValueAssignment>& wanted,
                       ConsoleOutcome& outcome);

}  // namespace pelrax
