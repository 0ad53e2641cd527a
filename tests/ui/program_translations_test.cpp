// The standard dialogs' texts with Qt's own Danish installed beneath them, as
// the program starts: where Qt's translation has words of its own for a
// dialog ("&Ja", "Annuller", "Luk", "Anvend"), the dialogs keep the
// program's texts, and Qt's Danish speaks everywhere else.
#include <QTest>

#include "standard_dialog_texts.h"
#include "ui/application_setup.h"

namespace pelrax {

class ProgramTranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PrepareApplication(QStringLiteral("PELRAX_JSON")); }
  void buttonsOfAMessageBox_data() { testing::AddButtonTextRows(); }
  void buttonsOfAMessageBox() { testing::CheckButtonText(); }
  void captions_data() { testing::AddCaptionRows(); }
  void captions() { testing::CheckCaption(); }
  void detailsButton() { testing::CheckDetailsButtonTexts(); }
  void textsOutsideTheDialogsAreQtsDanish();
};

void ProgramTranslationsTest::textsOutsideTheDialogsAreQtsDanish() {
  // The grid's scroll bars have a right-click menu of their own.
  QCOMPARE(QCoreApplication::translate("QScrollBar", "Scroll here"), QStringLiteral("Rul her"));
  QCOMPARE(QCoreApplication::translate("QScrollBar", "Bottom"), QString::fromUtf8("Nederst"));
}

}  // namespace pelrax

QTEST_MAIN(pelrax::ProgramTranslationsTest)
#include "program_translations_test.moc"
