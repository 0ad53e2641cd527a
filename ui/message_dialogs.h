// The program's questions, notices and error box as Qt message boxes.
#pragma once

#include <QPointer>
#include <QWidget>
#include <exception>
#include <string>
#include <string_view>

#include "commands/user_dialogs.h"

namespace pelrax {

// The questions and notices of the commands, shown modal over parent.
class MessageBoxDialogs final : public UserDialogs {
 public:
  explicit MessageBoxDialogs(QWidget* parent) : parent_(parent) {}

  // The confirm caption with Yes and No in Danish (kConfirmCaption,
  // kYesButtonText, kNoButtonText), Yes the default; Escape and the close box
  // answer No. Details go under the box's "Vis detaljer…" button.
  bool Confirm(std::string_view utf8Question, std::string_view utf8Details = {}) override;
  // The same box with No the default.
  bool ConfirmWithNoAsDefault(std::string_view utf8Question,
                              std::string_view utf8Details = {}) override;
  // The text under the application's title, no icon, one OK button.
  void Notify(std::string_view utf8Text) override;
  // The error box: ShowErrorBox.
  void ShowError(std::string_view utf8Message) override;

 private:
  QPointer<QWidget> parent_;
};

// The error box for an error that a command let through: the message with
// the full-stop rule, the application's title, a stop icon, one OK button.
void ShowErrorBox(QWidget* parent, const std::string& utf8Message);

}  // namespace pelrax
