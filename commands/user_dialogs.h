#pragma once

#include <string_view>

#include "commands/notices.h"

namespace pelrax {

// The questions and messages of the commands. The window implements them
// with message boxes; tests answer them.
class UserDialogs : public Notices {
 public:
  // The confirmation question; true only for the answer Yes.
  virtual bool Confirm(std::string_view utf8Question) = 0;
};

}  // namespace pelrax
