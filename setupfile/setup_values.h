// The setup a file's bytes hold, as the till's reader makes of them: each
// key with its value, in the file's order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelrax {

// A key and the value the reader makes of its line, Windows-1252 text.
struct SetupValue {
  std::string key;
  std::string value;
};

// The keys of a setup file's bytes and their values, in the file's order;
// a later line of a key (letter case ignored) gives its value, as it does
// in a load. Note rows and the stamp line are not among them.
std::vector<SetupValue> SetupValuesOf(std::string_view bytes);

}  // namespace pelrax
