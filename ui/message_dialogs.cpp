#include "ui/message_dialogs.h"

#include <QMessageBox>
#include <QPushButton>
#include <string>
#include <vector>

#include "commands/commands.h"
#include "ui/application_setup.h"
#include "ui/danish_dialog_translator.h"
#include "ui/system_error_box.h"

namespace pelrax {
namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// After a modal box: gives the activation back to the window it was shown
// over, as Windows does for an owned box. Without that, an X server with
// no window manager leaves the input focus on the root window: the keys still
// reach the program's window under the pointer, but Qt never sees it become
// active again, so no widget in it has the application's focus. The grid then
// loses the keyboard for good when its first editor closes (the item view
// takes the focus back from an editor only when the editor "has focus").
void GiveActivationBack(QWidget* owner) {
  if (owner != nullptr && owner->window()->isVisible()) owner->window()->activateWindow();
}

// The box's texts drawn from the fonts' outlines, smoothed, as the window's
// are (see PixelFont): where the system's smoothing is off, Windows draws a
// font's embedded bitmaps instead, and Tahoma's lack letters at some sizes
// that 125 and 150 % give ("PE_RAX", "Ne,").
void DrawFromOutlines(QMessageBox& box) {
  std::vector<QWidget*> widgets = {&box};
  for (QWidget* child : box.findChildren<QWidget*>()) widgets.push_back(child);
  for (QWidget* widget : widgets) {
    QFont font = widget->font();
    font.setStyleStrategy(QFont::PreferAntialias);
    widget->setFont(font);
  }
}

void RunModal(QMessageBox& box, QWidget* owner) {
  DrawFromOutlines(box);
  box.exec();
  GiveActivationBack(owner);
}

void ShowWithOneOk(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
  QMessageBox box(icon, ApplicationTitle(), text, QMessageBox::Ok, parent);
  RunModal(box, parent);
}

// The confirm caption with Yes and No; Escape and the close box answer No.
bool AskYesOrNo(QWidget* parent, std::string_view utf8Question, std::string_view utf8Details,
                QMessageBox::StandardButton byDefault) {
  QMessageBox box(QMessageBox::Question, ConfirmCaption(), FromUtf8(utf8Question),
                  QMessageBox::NoButton, parent);
  QPushButton* yes = box.addButton(QMessageBox::Yes);
  QPushButton* no = box.addButton(QMessageBox::No);
  // Closed at first: the question reads as it always has.
  if (!utf8Details.empty()) box.setDetailedText(FromUtf8(utf8Details));
  box.setDefaultButton(byDefault == QMessageBox::Yes ? yes : no);
  box.setEscapeButton(no);
  RunModal(box, parent);
  return box.clickedButton() == yes;
}

}  // namespace

bool MessageBoxDialogs::Confirm(std::string_view utf8Question, std::string_view utf8Details) {
  return AskYesOrNo(parent_, utf8Question, utf8Details, QMessageBox::Yes);
}

bool MessageBoxDialogs::ConfirmWithNoAsDefault(std::string_view utf8Question,
                                               std::string_view utf8Details) {
  return AskYesOrNo(parent_, utf8Question, utf8Details, QMessageBox::No);
}

void MessageBoxDialogs::Notify(std::string_view utf8Text) {
  ShowWithOneOk(parent_, QMessageBox::NoIcon, FromUtf8(utf8Text));
}

void MessageBoxDialogs::ShowError(std::string_view utf8Message) {
  ShowErrorBox(parent_, std::string(utf8Message));
}

void ShowErrorBox(QWidget* parent, const std::string& utf8Message) {
  const QString text = QString::fromStdString(ErrorBoxText(utf8Message));
  if (ShowSystemErrorBox(parent, text)) {
    GiveActivationBack(parent);
    return;
  }
  ShowWithOneOk(parent, QMessageBox::Critical, text);
}

}  // namespace pelrax
