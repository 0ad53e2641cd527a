// The setup keys nearest to a key that the file does not have, for the
// message that names them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelrax {

// The keys of the setup file (no note rows) fewest letter edits away from
// key, letter case ignored: the nearest ones and those one edit further, at
// most three, nearest first.
std::vector<std::string> NearestKeys(std::string_view key);

}  // namespace pelrax
