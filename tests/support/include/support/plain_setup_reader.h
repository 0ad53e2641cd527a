// The setup file reader's rules written out plainly, one line at a time on
// whole strings, as the yardstick for the fast reader: the tests and the
// fuzzer compare the two on the same bytes.
#pragma once

#include <string_view>

#include "support/setup_entries.h"

namespace pelrax::testing {

// The entries a reader that follows the rules step by step takes out of bytes.
SetupEntries PlainSetupEntries(std::string_view bytes);

}  // namespace pelrax::testing
