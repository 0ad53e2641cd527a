// The Danish captions and button texts of the standard dialogs.
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "text/danish_texts.h"
#include "ui/danish_dialog_translator.h"

namespace pelrax {

class DanishDialogTranslatorTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallDanishDialogTranslator(); }
  void buttonsOfAMessageBox_data();
  void buttonsOfAMessageBox();
  void captions_data();
  void captions();
  void otherTextsStayQts();
};

void DanishDialogTranslatorTest::buttonsOfAMessageBox_data() {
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

void DanishDialogTranslatorTest::buttonsOfAMessageBox() {
  QFETCH(int, button);
  QFETCH(QString, text);
  QMessageBox box;
  QPushButton* shown = box.addButton(static_cast<QMessageBox::StandardButton>(button));

  QCOMPARE(shown->text(), text);
  // No underlined letter, so no Alt shortcut.
  QVERIFY(!shown->text().contains(QLatin1Char('&')));
  QVERIFY(shown->shortcut().isEmpty());
}

void DanishDialogTranslatorTest::captions_data() {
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

void DanishDialogTranslatorTest::captions() {
  QFETCH(QString, caption);
  QFETCH(QString, expected);
  QCOMPARE(caption, expected);
}

void DanishDialogTranslatorTest::otherTextsStayQts() {
  QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&All"),
           QString::fromUtf8(kAllButtonText));
  QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Help"),
           QString::fromUtf8(kHelpButtonText));
  QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Save"), QStringLiteral("Save"));
  QCOMPARE(QCoreApplication::translate("QFileDialog", "Cancel"), QStringLiteral("Cancel"));
  QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Undo"));
}

}  // namespace pelrax

QTEST_MAIN(pelrax::DanishDialogTranslatorTest)
#include "danish_dialog_translator_test.moc"
