// What differs between two setups, key by key, in the settings' own words:
// what the till's reader makes of each file, the stamp line aside.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "setupfile/setup_values.h"

namespace pelrax {

struct SetupDifference {
  enum class Kind { kChanged, kAdded, kGone };
  Kind kind = Kind::kChanged;
  std::string key;     // Windows-1252, as the newer setup spells it
  std::string before;  // empty for kAdded
  std::string after;   // empty for kGone
};

// The keys whose values differ from before to after, letter case of a key
// ignored: those of after in its order, then those gone in before's order.
std::vector<SetupDifference> DifferencesBetween(const std::vector<SetupValue>& before,
                                                const std::vector<SetupValue>& after);

// One difference as a line for a person, UTF-8: "delay_msek: 300 → 350",
// a key added or gone, and a secret key's only as "ændret" without a value.
std::string DifferenceText(const SetupDifference& difference);

// The keys that both lists change.
std::vector<std::string> KeysInBoth(const std::vector<SetupDifference>& one,
                                    const std::vector<SetupDifference>& other);

}  // namespace pelrax
