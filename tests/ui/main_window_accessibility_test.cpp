// What a screen reader reads of the window, and the line that an empty grid
// shows and says.
#include <QAccessible>

#include "main_window_fixture.h"
#include "text/fill_in.h"

namespace pelrax {

class MainWindowAccessibilityTest : public MainWindowFixture {
  Q_OBJECT

 private slots:
  void screenReaderHearsCaptionsTextsAndReasons();
  void emptyGridSaysHowToFillIt_data();
  void emptyGridSaysHowToFillIt();
};

// What a screen reader reads: the buttons' and titles' captions, each cell's
// text (the password's mask), and why a red value is red.
void MainWindowAccessibilityTest::screenReaderHearsCaptionsTextsAndReasons() {
  PutSetupFile(testing::WithEntries(CompleteFile(),
                                    {{"cvr_nummer", "\"\""}, {"from_pos_map", "\"C:\\Fra_POS\""}}));
  StartWindow();
  Load();
  for (const char* name : {"exitButton", "loadButton", "saveButton"}) {
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(Button(name));
    QCOMPARE(button->text(QAccessible::Name), Button(name)->text());
  }
  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(Grid());
  QCOMPARE(grid->text(QAccessible::Name), QStringLiteral("PELRAX_INTG.json"));
  QAccessibleTableInterface* table = grid->tableInterface();
  QVERIFY(table != nullptr);
  QCOMPARE(table->rowCount(), kCatalogueRows);
  for (int column = 0; column < kGridColumnCount; ++column) {
    QCOMPARE(table->columnDescription(column),
             Model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
  }
  for (int row = 0; row < kCatalogueRows; ++row) {
    for (const GridColumn column : {GridColumn::Key, GridColumn::Info, GridColumn::Value}) {
      const QModelIndex index = Model()->index(row, static_cast<int>(column));
      QCOMPARE(table->cellAt(row, index.column())->text(QAccessible::Name),
               index.data().toString());
    }
  }
  const int password = RowOf("password");
  const std::string secret = window_->Database().FindRow("password").value().value;
  QVERIFY(!secret.empty());
  QCOMPARE(table->cellAt(password, kValueColumn)->text(QAccessible::Name),
           QString(static_cast<qsizetype>(secret.size()), QLatin1Char('*')));
  const int cvr = RowOf("cvr_nummer");
  for (const GridColumn column : {GridColumn::Key, GridColumn::Value}) {
    QCOMPARE(table->cellAt(cvr, static_cast<int>(column))->text(QAccessible::Description),
             QString::fromUtf8(kMustBeFilledReason));
  }
  QCOMPARE(table->cellAt(RowOf("firmanavn"), kValueColumn)->text(QAccessible::Description),
           QString());
  // A value that the reading changed, also after a new start, when the
  // window has only the file to go by.
  const QString changed = QString::fromStdString(
      FillIn(kChangedByReadingReason, {"C:\\Fra_POS", "C\\Fra_POS", kLostColon}));
  QCOMPARE(table->cellAt(RowOf("from_pos_map"), kValueColumn)->text(QAccessible::Description),
           changed);
  StartWindow();
  table = QAccessible::queryAccessibleInterface(Grid())->tableInterface();
  QCOMPARE(table->cellAt(RowOf("from_pos_map"), kValueColumn)->text(QAccessible::Description),
           changed);
}

void MainWindowAccessibilityTest::emptyGridSaysHowToFillIt_data() {
  QTest::addColumn<bool>("fileThere");
  QTest::newRow("setup file beside the program") << true;
  QTest::newRow("no setup file") << false;
}

// At a first start the grid's area says what to do, also to a screen
// reader, and asks nothing; the rows of a load take its place.
void MainWindowAccessibilityTest::emptyGridSaysHowToFillIt() {
  QFETCH(bool, fileThere);
  if (fileThere) PutSetupFile(CompleteFile());
  StartWindow();
  const QString expected = QString::fromStdString(
      FillIn(fileThere ? kEmptyGridFileThereText : kEmptyGridFileMissingText, {kLoadButtonText}));
  QVERIFY(Grid()->ShowsEmptyGridText());
  QCOMPARE(Grid()->EmptyGridText(), expected);
  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(Grid());
  QCOMPARE(grid->text(QAccessible::Description), expected);
  auto* line = Grid()->findChild<QWidget*>(QStringLiteral("emptyGridLine"));
  QVERIFY(line != nullptr);
  // Whole, below the titles and inside the grid's area.
  QVERIFY(line->geometry().top() >= Grid()->horizontalHeader()->height());
  QVERIFY(Grid()->rect().contains(line->geometry()));
  QVERIFY(line->height() >= line->heightForWidth(line->width()));
  QVERIFY(dialogs_->AllShown().empty());

  if (!fileThere) {
    dialogs_->SetAnswers({}, true);
    PutSetupFile(CompleteFile());
  }
  Load();
  QVERIFY(!Grid()->ShowsEmptyGridText());
  QCOMPARE(grid->text(QAccessible::Description), QString());
}

}  // namespace pelrax

QTEST_MAIN(pelrax::MainWindowAccessibilityTest)
#include "main_window_accessibility_test.moc"
