// The Danish captions and button texts of the standard dialogs, from the
// dialog translator alone.
#include <QTest>

#include "standard_dialog_texts.h"
#include "text/danish_texts.h"
#include "ui/danish_dialog_translator.h"

namespace pelrax {

class DanishDialogTranslatorTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls initTestCase once, before the other slots, so the translator is in place for all
  // of them.
  void initTestCase() { InstallDanishDialogTranslator(); }
  void buttonsOfAMessageBox_data() { testing::AddButtonTextRows(); }
  void buttonsOfAMessageBox() { testing::CheckButtonText(); }
  void captions_data() { testing::AddCaptionRows(); }
  void captions() { testing::CheckCaption(); }
  void detailsButton() { testing::CheckDetailsButtonTexts(); }
  void otherTextsStayQts();
};

// A translation is chosen by context and source text together. Two texts of QPlatformTheme become
// Danish here, and the Danish ones carry no ampersand.
void DanishDialogTranslatorTest::otherTextsStayQts() {
  QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&All"),
           QString::fromUtf8(kAllButtonText));
  QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Help"),
           QString::fromUtf8(kHelpButtonText));
  // When no translator knows a text, translate() returns the source itself. Save has the right
  // context but no Danish text, while Cancel and &Undo are asked for in other contexts.
  QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Save"), QStringLiteral("Save"));
  QCOMPARE(QCoreApplication::translate("QFileDialog", "Cancel"), QStringLiteral("Cancel"));
  QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Undo"));
}

}  // namespace pelrax

QTEST_MAIN(pelrax::DanishDialogTranslatorTest)
#include "danish_dialog_translator_test.moc"
