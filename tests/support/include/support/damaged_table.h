// A field table damaged where opening it does not look, as a disk fault met
// in the middle of a run leaves it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pelrax::testing {

// Leaves a closed table in folder with rows for keys, in that order, whose
// index on FeltNavn is swapped for an empty one: the table opens, reads and
// checks as sound, and the first store of a row (which takes its key out of
// that index) meets SQLite's index damage.
void LeaveTableWithDamagedKeyIndex(const std::filesystem::path& folder,
                                   const std::vector<std::string>& keys);

}  // namespace pelrax::testing
