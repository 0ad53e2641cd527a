// Support for the window's tests: message boxes answered by the test and
// the setup file compared byte for byte with its stamp line aside.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <utility>

#include "support/unprivileged_user.h"

namespace pelrax::testing {

// How the test answers a message box.
struct Answer {
  enum class Kind { Click, Escape, CloseBox };
  Kind kind = Kind::Click;
  QString buttonText;  // for Click: the button's text as shown

  static Answer Click(const QString& text) { return {Kind::Click, text}; }
  static Answer Escape() { return {Kind::Escape, {}}; }
  static Answer CloseBox() { return {Kind::CloseBox, {}}; }
};

// What a message box showed.
struct SeenDialog {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  // The answers' buttons; the button that opens the details is not one.
  QStringList buttons;
  QString defaultButton;
  QString detailedText;   // empty where the box has no details
  QString detailsButton;  // that button's text as the box opens

  bool answered = false;  // false when the test had no answer left for it
  // Every text of the box is drawn from its font's outlines, smoothed.
  bool lettersFromOutlines = false;
};

// Answers the message boxes that appear, in order, while it lives. A box for
// which no answer is left is recorded and closed with Escape so that the
// test never blocks.
class DialogAnswerer : public QObject {
 public:
  explicit DialogAnswerer(QList<Answer> answers = {}) : answers_(std::move(answers)) {
    connect(&timer_, &QTimer::timeout, this, &DialogAnswerer::Poll);
    timer_.start(5);
  }

  const QList<SeenDialog>& Seen() const { return seen_; }
  bool AllAnswersUsed() const { return answers_.isEmpty(); }

 private:
  void Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    SeenDialog seen;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.detailedText = box->detailedText();
    for (QAbstractButton* button : box->buttons()) {
      if (box->buttonRole(button) == QMessageBox::ActionRole) {
        seen.detailsButton = button->text();
      } else {
        seen.buttons << button->text();
      }
    }
    seen.buttons.sort();
    if (box->defaultButton() != nullptr) seen.defaultButton = box->defaultButton()->text();
    const QList<QWidget*> parts = box->findChildren<QWidget*>();
    seen.lettersFromOutlines = std::all_of(parts.begin(), parts.end(), [](const QWidget* part) {
      return (part->font().styleStrategy() & QFont::PreferAntialias) != 0;
    });
    seen.answered = !answers_.isEmpty();
    const Answer answer = seen.answered ? answers_.takeFirst() : Answer::Escape();
    seen_ << seen;
    switch (answer.kind) {
      case Answer::Kind::Click:
        for (QAbstractButton* button : box->buttons()) {
          if (button->text() == answer.buttonText) {
            button->click();
            return;
          }
        }
        QTest::keyClick(box, Qt::Key_Escape);
        return;
      case Answer::Kind::Escape:
        QTest::keyClick(box, Qt::Key_Escape);
        return;
      case Answer::Kind::CloseBox:
        box->close();
        return;
    }
  }

  QList<Answer> answers_;
  QList<SeenDialog> seen_;
  QTimer timer_;
};

inline QByteArray FileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

inline QByteArray FileBytes(const std::filesystem::path& path) {
  return FileBytes(QString::fromStdString(path.string()));
}

// The stamp line carries the time of writing; everything else is fixed.
inline const QByteArray kStampLineStart = "\"notat\"                       : ";

// The file's bytes with the stamp line taken out.
inline QByteArray WithoutStampLine(const QByteArray& bytes) {
  const qsizetype start = bytes.indexOf("\r\n" + kStampLineStart);
  if (start < 0) return bytes;
  const qsizetype end = bytes.indexOf("\r\n", start + 2);
  return bytes.left(start) + bytes.mid(end);
}

inline bool HasWellFormedStampLine(const QByteArray& bytes) {
  static const QRegularExpression stamp(
      QStringLiteral("\r\n\"notat\" {23}: \"JSON Setup er opdateret "
                     "\\d\\d-\\d\\d-\\d{4}  \\d\\d.\\d\\d.\\d\\d\"\r\n\\}\r\n$"));
  return stamp.match(QString::fromUtf8(bytes)).hasMatch();
}

// The widget that has the keyboard focus, as a keyboard sends to it. Pending
// events (a window becoming active) are handled first, as they would be
// before a person's next key. A key with nowhere to go is a fault the user
// would meet: the test fails.
inline QWidget* KeyboardTarget() {
  (void)QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 500);
  QWidget* target = QApplication::focusWidget();
  if (target == nullptr) QTest::qFail("no widget has the keyboard focus", __FILE__, __LINE__);
  return target;
}

// Types text into whatever widget has the keyboard focus, key by key, as a
// user does: the first key opens the grid's editor, the rest go into it.
inline void TypeText(const QString& text) {
  for (const QChar character : text) {
    QWidget* target = KeyboardTarget();
    if (target == nullptr) return;
    QTest::keyClicks(target, QString(character));
  }
}

inline void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  if (QWidget* target = KeyboardTarget()) QTest::keyClick(target, key, modifiers);
}

}  // namespace pelrax::testing
