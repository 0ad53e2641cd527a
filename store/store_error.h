#pragma once

#include <stdexcept>
#include <string>

namespace pelrax {

// A failure of the field table's store. The message says what failed and where.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace pelrax
