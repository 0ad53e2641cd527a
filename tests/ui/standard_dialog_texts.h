// The captions and button texts that the standard dialogs show, as a table
// of cases that the dialog translator's test and the test of the program's
// translations together both check.
#pragma once

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "text/danish_texts.h"
#include "ui/danish_dialog_translator.h"

namespace pelrax::testing {

inline void AddButtonTextRows() {
  QTest::addColumn<int>("button");
  QTest::addColumn<QString>("text");
  const struct {
    const char* name;
    QMessageBox::StandardButton button;
    const char* text;
  } rows[] = {
      {"Yes", QMessageBox::Yes, kYesButtonText},
      {"No", QMessageBox::No, kNoButtonText},
      {"OK", QMessageBox::Ok, kOkButtonText},
      {"Cancel", QMessageBox::Cancel, kCancelButtonText},
      {"Help", QMessageBox::Help, kHelpButtonText},
      {"Yes to All", QMessageBox::YesToAll, kYesToAllButtonText},
      {"No to All", QMessageBox::NoToAll, kNoToAllButtonText},
      {"Abort keeps its text", QMessageBox::Abort, "Abort"},
      {"Retry keeps its text", QMessageBox::Retry, "Retry"},
      {"Ignore keeps its text", QMessageBox::Ignore, "Ignore"},
      {"Close keeps its text", QMessageBox::Close, "Close"},
      {"Apply keeps its text", QMessageBox::Apply, "Apply"},
  };
  for (const auto& row : rows) {
    QTest::newRow(row.name) << static_cast<int>(row.button) << QString::fromUtf8(row.text);
  }
}

// The button of one row as a message box shows it.
inline void CheckButtonText() {
  QFETCH(int, button);
  QFETCH(QString, text);
  QMessageBox box;
  QPushButton* shown = box.addButton(static_cast<QMessageBox::StandardButton>(button));

  QCOMPARE(shown->text(), text);
  // No underlined letter, so no Alt shortcut.
  QVERIFY(!shown->text().contains(QLatin1Char('&')));
  QVERIFY(shown->shortcut().isEmpty());
}

// The button that a box with details shows, before and after a click.
inline void CheckDetailsButtonTexts() {
  QMessageBox box;
  box.setDetailedText(QStringLiteral("firmanavn: Butik → Anden"));
  QAbstractButton* details = nullptr;
  for (QAbstractButton* button : box.buttons()) {
    if (box.buttonRole(button) == QMessageBox::ActionRole) details = button;
  }
  QVERIFY(details != nullptr);
  QCOMPARE(details->text(), QString::fromUtf8(kShowDetailsButtonText));
  details->click();
  QCOMPARE(details->text(), QString::fromUtf8(kHideDetailsButtonText));
  details->click();
  QCOMPARE(details->text(), QString::fromUtf8(kShowDetailsButtonText));
}

inline void AddCaptionRows() {
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("expected");
  // The captions of a warning, error and information box, as Qt asks for them.
  const auto boxCaption = [](const char* text) {
    return QCoreApplication::translate("QMessageBox", text);
  };
  QTest::newRow("warning") << boxCaption("Warning") << QString::fromUtf8(kWarningCaption);
  QTest::newRow("error") << boxCaption("Error") << QString::fromUtf8(kErrorCaption);
  QTest::newRow("information") << boxCaption("Information")
                               << QString::fromUtf8(kInformationCaption);
  QTest::newRow("confirmation") << ConfirmCaption() << QString::fromUtf8(kConfirmCaption);
}

inline void CheckCaption() {
  QFETCH(QString, caption);
  QFETCH(QString, expected);
  QCOMPARE(caption, expected);
}

}  // namespace pelrax::testing
