// The two contents that save_until_killed writes by turns, of different
// sizes, so that a file holding a mix of them shows.
#pragma once

#include <string>

namespace pelrax::testing {

inline std::string KilledSaveContentA() {
  return std::string(5000, 'a') + "\r\n";
}
inline std::string KilledSaveContentB() {
  return std::string(7000, 'b') + "\r\n";
}

}  // namespace pelrax::testing
