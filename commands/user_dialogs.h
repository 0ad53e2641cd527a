#pragma once

#include <string_view>

#include "commands/notices.h"

namespace pelrax {

// The questions, messages and error box of the program. The window
// implements them with message boxes; tests answer and record them.
//
// A question may come with details, UTF-8 lines that the user can open
// under it (what a save would change); empty for none. Every implementation
// gives the same default, so a call reads the same whatever it is made on.
class UserDialogs : public Notices {
 public:
  // The confirmation question; true only for the answer Yes.
  virtual bool Confirm(std::string_view utf8Question, std::string_view utf8Details = {}) = 0;
  // A question whose Yes would throw away work of someone else: the same
  // buttons, No the default, so that Enter keeps things as they are; true
  // only for the answer Yes.
  virtual bool ConfirmWithNoAsDefault(std::string_view utf8Question,
                                      std::string_view utf8Details = {}) = 0;
  // The error box for an error that a command or the table let through: the
  // message, with the full stop rule of ErrorBoxText.
  virtual void ShowError(std::string_view utf8Message) = 0;
};

}  // namespace pelrax
