// The entries the setup file reader hands out for some bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pelrax::testing {

using SetupEntries = std::vector<std::pair<std::string, std::string>>;  // Windows-1252

// Reads bytes as the setup file reader reads a file, in blocks of blockSize.
SetupEntries EntriesOf(std::string_view bytes, std::size_t blockSize);

}  // namespace pelrax::testing
