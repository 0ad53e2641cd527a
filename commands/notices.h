#pragma once

#include <string_view>

namespace pelrax {

// Shows the program's own messages: the plain message box with the text, no
// icon and one OK button. The window implements it; tests record the texts.
class Notices {
 public:
  virtual ~Notices() = default;
  virtual void Notify(std::string_view utf8Text) = 0;
};

}  // namespace pelrax
