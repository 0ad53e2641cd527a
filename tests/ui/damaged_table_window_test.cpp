// The window over a table damaged inside, met as the user leaves an edited
// row: one error box says the table was replaced, the grid shows the new,
// empty table and how to fill it, and a load fills it again.
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <memory>

#include "gui_test_support.h"
#include "setupfile/setup_file.h"
#include "store/store_error.h"
#include "support/catalogue_counts.h"
#include "support/damaged_table.h"
#include "support/file_bytes.h"
#include "support/recording_dialogs.h"
#include "support/scratch_folder.h"
#include "text/danish_texts.h"
#include "text/fill_in.h"
#include "ui/field_grid_model.h"
#include "ui/field_grid_view.h"
#include "ui/main_window.h"

namespace pelrax {

class DamagedTableWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void editOfADamagedTableShowsOneBoxAndAnEmptyGrid();
};

void DamagedTableWindowTest::editOfADamagedTableShowsOneBoxAndAnEmptyGrid() {
  // Declared first so that it is destroyed last, after the window that works in it.
  testing::ScratchFolder folder;
  testing::LeaveTableWithDamagedKeyIndex(folder.path(), {"firmanavn", "top"});
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // window is made. Binary mode keeps the line ends as they are.
  std::ofstream(SetupFilePath(folder.path()), std::ios::binary)
      << testing::GoldenFile("complete.json");
  testing::RecordingDialogs dialogs({}, true);
  auto window = std::make_unique<MainWindow>(folder.path(), &dialogs);
  // Checks the model's signals and indexes during the whole test, also while the table is
  // replaced, and reports a breach as a test failure.
  QAbstractItemModelTester tester(window->GridModel(),
                                  QAbstractItemModelTester::FailureReportingMode::QtTest);
  window->show();
  QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  window->activateWindow();
  // Keyboard focus needs an active window, so typing must wait for this.
  QVERIFY(QTest::qWaitForWindowActive(window.get()));
  QCOMPARE(window->GridModel()->rowCount(), 2);

  FieldGridView* grid = window->Grid();
  const QModelIndex value = window->GridModel()->index(0, static_cast<int>(GridColumn::Value));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(value).center());
  testing::TypeText(QStringLiteral("Ny Butik"));
  testing::PressKey(Qt::Key_Return);
  // Return ends the cell's editor; Down leaves the row, and that stores the value and meets the
  // damage.
  testing::PressKey(Qt::Key_Down);

  QTRY_COMPARE(dialogs.Errors().size(), std::size_t{1});
  // The wait gives a second, unwanted box time to appear before the count is checked.
  QTest::qWait(50);
  QCOMPARE(dialogs.AllShown().size(), std::size_t{1});
  const std::string error = dialogs.Errors()[0];
  // Only the first line is compared; what follows the line break is left open.
  QCOMPARE(error.substr(0, error.find('\n')),
           FillIn(kDamagedTableReplacedMessage,
                  {PathText(folder.path() / "PELRAX_JSON.sqlite"),
                   PathText(folder.path() / "PELRAX_JSON.sqlite.beskadiget"), kLoadButtonText}));
  QCOMPARE(window->GridModel()->rowCount(), 0);
  QVERIFY(grid->ShowsEmptyGridText());
  // The grid has two texts for an empty table. This one is right because the setup file was
  // written above.
  QCOMPARE(grid->EmptyGridText(),
           QString::fromStdString(FillIn(kEmptyGridFileThereText, {kLoadButtonText})));

  // Forgets the error box, so the checks below see only what the load shows.
  dialogs.Clear();
  QTest::mouseClick(window->findChild<QToolButton*>(QStringLiteral("loadButton")), Qt::LeftButton);
  QCOMPARE(dialogs.Questions(), std::vector<std::string>{kLoadQuestion});
  QVERIFY(dialogs.Errors().empty());
  QCOMPARE(window->GridModel()->rowCount(), testing::CatalogueRowCount());
}

}  // namespace pelrax

// Runs under a QApplication, which widgets need.
QTEST_MAIN(pelrax::DamagedTableWindowTest)
#include "damaged_table_window_test.moc"
