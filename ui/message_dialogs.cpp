#include "ui/message_dialogs.h"

#include <QMessageBox>
#include <QPushButton>
#include <string>

#include "commands/commands.h"
#include "ui/application_setup.h"
#include "ui/language_control.h"

namespace pelrax {
namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void ShowWithOneOk(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
  QMessageBox box(icon, ApplicationTitle(), text, QMessageBox::Ok, parent);
  box.exec();
}

}  // namespace

bool MessageBoxDialogs::Confirm(std::string_view utf8Question) {
  QMessageBox box(QMessageBox::Question, ConfirmCaption(), FromUtf8(utf8Question),
                  QMessageBox::NoButton, parent_);
  QPushButton* yes = box.addButton(QMessageBox::Yes);
  QPushButton* no = box.addButton(QMessageBox::No);
  box.setDefaultButton(yes);
  box.setEscapeButton(no);
  box.exec();
  return box.clickedButton() == yes;
}

void MessageBoxDialogs::Notify(std::string_view utf8Text) {
  ShowWithOneOk(parent_, QMessageBox::NoIcon, FromUtf8(utf8Text));
}

void ShowErrorBox(QWidget* parent, const std::exception& error) {
  ShowErrorBox(parent, std::string(error.what()));
}

void ShowErrorBox(QWidget* parent, const std::string& utf8Message) {
  ShowWithOneOk(parent, QMessageBox::Critical, QString::fromStdString(ErrorBoxText(utf8Message)));
}

}  // namespace pelrax
