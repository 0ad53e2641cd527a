// The commands of the window's bar: load, save and exit, their questions,
// how they are answered, and the messages that follow.
#include <QFile>
#include <QMessageBox>
#include <filesystem>
#include <vector>

#include "main_window_fixture.h"
#include "store/field_row.h"
#include "text/ansi_text.h"
#include "ui/cell_look.h"
#include "ui/message_dialogs.h"

namespace pelrax {

// Drives the window's load, save and exit buttons and compares what each leaves behind in the
// grid, in the setup file and in the database. Most tests follow one path: a setup file is put in
// place, the window started and the file loaded, and then the command under test is clicked. After
// StartWindow the questions and messages end up in dialogs_, and Click returns them in order as
// pairs of kind and text. After StartWindowWithMessageBoxes real boxes open, and RunCommand is
// given their answers in the order the boxes come.
class MainWindowCommandsTest : public MainWindowFixture {
  Q_OBJECT

 private slots:
  void firstStartShowsNoRows();
  void saveBeforeAnyLoadSaysTheTableIsEmptyAndWritesNothing();
  void loadFillsAndValidatesTheGrid();
  // Qt Test pairs this slot with the next by the _data suffix: it is called first, and the test
  // then runs once for each row it adds. Renaming one means renaming both.
  void answerNoChangesNothing_data();
  void answerNoChangesNothing();
  void saveWritesTheFileAndReports();
  void saveEndsOnTheLastRowWithTheTopRowWhole();
  void gridShowsTheOutcomeWhileTheSaveMessageIsOpen();
  void messageBoxesSpeakDanish();
  void questionIsAnsweredYesOnlyByJa_data();
  void questionIsAnsweredYesOnlyByJa();
  void loadThatStopsShowsTheRowsAsStored();
  void errorOfACommandShowsTheErrorBoxAndTheProgramGoesOn();
  void exitAsksNothingWritesNothingAndKeepsTheTable();
};

void MainWindowCommandsTest::firstStartShowsNoRows() {
  StartWindow();
  // Runs the event loop for a moment, so that a box opened by a late event would be on the list
  // that is checked at the end.
  QTest::qWait(50);
  QCOMPARE(Model()->rowCount(), 0);
  QCOMPARE(Model()->columnCount(), kGridColumnCount);
  // The start alone creates the database file; no setup file was put in the folder.
  QVERIFY(std::filesystem::exists(Folder() / "PELRAX_JSON.sqlite"));
  QVERIFY(dialogs_->AllShown().empty());
}

// A technician who copies the program into a till's folder and saves at
// once must not wipe the till's setup.
void MainWindowCommandsTest::saveBeforeAnyLoadSaysTheTableIsEmptyAndWritesNothing() {
  PutSetupFile(CompleteFile());
  StartWindowWithMessageBoxes();
  const QList<SeenDialog> save = RunCommand("saveButton", {kYes, kOk});
  // A failed QCOMPARE returns from the test, so this check also guards the indexing of save[1]
  // below.
  QCOMPARE(save.size(), 2);
  QCOMPARE(save[1].title, kTitle);
  QCOMPARE(save[1].text, QString::fromUtf8(kEmptyTableMessage));
  QCOMPARE(save[1].icon, QMessageBox::NoIcon);
  QCOMPARE(save[1].buttons, QStringList({QString::fromUtf8(kOkButtonText)}));
  // The stamp line is compared too, so a save that wrote the same values at a new time would be
  // noticed.
  QCOMPARE(testing::FileBytes(SetupFile()), QByteArray::fromStdString(CompleteFile()));
  QVERIFY(!std::filesystem::exists(Folder() / "PELRAX_INTG.json.bak"));
  QCOMPARE(Model()->rowCount(), 0);
}

void MainWindowCommandsTest::loadFillsAndValidatesTheGrid() {
  PutSetupFile(CompleteFile());
  StartWindow();
  Load();

  // Column 1 holds the tick that says whether the row is valid.
  for (int row = 0; row < kCatalogueRows; ++row) {
    QCOMPARE(Model()->index(row, 1).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
  }
  QCOMPARE(Model()->index(0, 0).data().toString(), QStringLiteral("terminal_id"));
  QCOMPARE(Value("firmanavn"), QString::fromStdString(kCompanyName));
  // A load leaves the current cell on the first row's value, so typing can begin there.
  QCOMPARE(Grid()->currentIndex(), Model()->index(0, kValueColumn));
}

void MainWindowCommandsTest::answerNoChangesNothing_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("question");
  QTest::newRow("load") << QStringLiteral("loadButton") << QString::fromUtf8(kLoadQuestion);
  QTest::newRow("save") << QStringLiteral("saveButton") << QString::fromUtf8(kSaveQuestion);
}

void MainWindowCommandsTest::answerNoChangesNothing() {
  QFETCH(QString, button);
  QFETCH(QString, question);
  PutSetupFile(CompleteFile());
  StartWindow();
  Load();
  // A different file on disk: a load would show it, a save would replace it.
  PutSetupFile(CompleteFileWithNewCompany());
  // Read after the second PutSetupFile: the file now has the new company while the grid still
  // shows the old one. Read any earlier, it would be compared with the wrong contents.
  const QByteArray fileBefore = testing::FileBytes(SetupFile());
  const QStringList gridBefore = GridContents();

  dialogs_->SetAnswers({}, false);
  const std::vector<Shown> shown = Click(button.toLatin1().constData());

  // One entry only: after a no, neither a notice nor an error follows the question.
  QCOMPARE(shown, (std::vector<Shown>{{Kind::Question, question.toStdString()}}));
  QCOMPARE(GridContents(), gridBefore);
  QCOMPARE(testing::FileBytes(SetupFile()), fileBefore);
}

void MainWindowCommandsTest::saveWritesTheFileAndReports() {
  PutSetupFile(CompleteFile());
  StartWindow();
  Load();
  Save();
  // Nothing was edited, so a load followed by a save must give the same bytes back, apart from the
  // time of writing.
  CompareWithStampAside(testing::FileBytes(SetupFile()), CompleteFile());
  // After the save the grid stands on the last row.
  QCOMPARE(Grid()->currentIndex(), Model()->index(kCatalogueRows - 1, kValueColumn));
}

void MainWindowCommandsTest::saveEndsOnTheLastRowWithTheTopRowWhole() {
  PutSetupFile(CompleteFile());
  StartWindow();
  Load();
  Save();

  const int last = kCatalogueRows - 1;
  QCOMPARE(Grid()->currentIndex(), Model()->index(last, kValueColumn));
  // The rows are laid out again once the events of the save have gone by.
  QTableView* fixed = Grid()->FixedColumnsView();
  // rowAt(0) is the row at the top edge of the viewport: 0 before the view has scrolled and -1
  // when there is none. Waiting for more than 0 in both views rules out either state.
  QTRY_VERIFY(Grid()->rowAt(0) > 0 && fixed->rowAt(0) > 0);
  // The cast gives both list elements the same type, without which the loop's braced list does not
  // compile.
  for (QTableView* view : {static_cast<QTableView*>(Grid()), fixed}) {
    const int top = view->rowAt(0);
    // Neither view cuts its top row under the titles, and both show the
    // same rows; the last row shows whole.
    QCOMPARE(view->rowViewportPosition(top), 0);
    QCOMPARE(top, Grid()->rowAt(0));
    // The row's lower edge must lie within the viewport: in one 400 pixels high, a row 20 high
    // passes at 380 and fails at 381.
    QVERIFY(view->rowViewportPosition(last) + view->rowHeight(last) <= view->viewport()->height());
  }
}

// The messages of a save speak of the grid behind them ("se markering"):
// while one is open, the grid already shows the rows as the save left them.
void MainWindowCommandsTest::gridShowsTheOutcomeWhileTheSaveMessageIsOpen() {
  PutSetupFile(CompleteFile());
  StartWindow();
  Load();
  const int company = RowOf("firmanavn");
  ClickCell(company, GridColumn::Value);
  // Typing can replace a value but not empty it, so the editor is opened with F2, its text
  // selected and deleted. Return then leaves the row with an empty company name.
  testing::PressKey(Qt::Key_F2);
  testing::PressKey(Qt::Key_A, Qt::ControlModifier);
  testing::PressKey(Qt::Key_Backspace);
  testing::PressKey(Qt::Key_Return);

  QStringList seen;
  // The callback reads the grid while a message is open. Reading it after Click returned would
  // show only the final state, not what the user sees behind the box.
  dialogs_->WhileShown([&](const Shown& shown) {
    if (shown.kind != Kind::Notice) return;
    const QModelIndex key = Model()->index(company, static_cast<int>(GridColumn::Key));
    seen << QStringLiteral("%1 %2 row %3")
                .arg(key.data(Qt::ForegroundRole).value<QColor>().name(),
                     key.siblingAtColumn(static_cast<int>(GridColumn::Valid))
                                 .data(Qt::CheckStateRole)
                                 .value<Qt::CheckState>() == Qt::Checked
                         ? QStringLiteral("ticked")
                         : QStringLiteral("empty"))
                .arg(Grid()->currentIndex().row());
  });
  QCOMPARE(Click("saveButton"), (std::vector<Shown>{{Kind::Question, kSaveQuestion},
                                                    {Kind::Notice, kInvalidRowsMessage}}));
  ClickCell(company, GridColumn::Value);
  testing::TypeText(QStringLiteral("Ny Butik"));
  testing::PressKey(Qt::Key_Return);
  Save();
  // The callback holds references to this function's local variables, so it is removed before they
  // go out of scope.
  dialogs_->WhileShown({});

  // The refused save leaves the grid where Return had moved it, one row below the company; the
  // successful one ends on the last row.
  QCOMPARE(seen, QStringList({QStringLiteral("#ff0000 empty row %1").arg(company + 1),
                              QStringLiteral("#000080 ticked row %1").arg(kCatalogueRows - 1)}));
}

// The real boxes: the question, the saved message and the error box with
// their Danish captions and buttons.
void MainWindowCommandsTest::messageBoxesSpeakDanish() {
  PutSetupFile(CompleteFile());
  StartWindowWithMessageBoxes();
  const QList<SeenDialog> load = RunCommand("loadButton", {kYes});
  QCOMPARE(load.size(), 1);
  QCOMPARE(load[0].title, QString::fromUtf8(kConfirmCaption));
  QCOMPARE(load[0].text, QString::fromUtf8(kLoadQuestion));
  QCOMPARE(load[0].icon, QMessageBox::Question);
  // DialogAnswerer sorts the captions, so this order is alphabetical and says nothing of the
  // buttons' places in the box.
  QCOMPARE(load[0].buttons,
           QStringList({QString::fromUtf8(kYesButtonText), QString::fromUtf8(kNoButtonText)}));
  QCOMPARE(load[0].defaultButton, QString::fromUtf8(kYesButtonText));
  QVERIFY(load[0].lettersFromOutlines);

  const QList<SeenDialog> save = RunCommand("saveButton", {kYes, kOk});
  QCOMPARE(save.size(), 2);
  QCOMPARE(save[0].title, QString::fromUtf8(kConfirmCaption));
  QCOMPARE(save[0].text, QString::fromUtf8(kSaveQuestion));
  QCOMPARE(save[1].title, kTitle);
  QCOMPARE(save[1].text, QString::fromUtf8(kSavedMessage));
  QCOMPARE(save[1].icon, QMessageBox::NoIcon);
  QCOMPARE(save[1].buttons, QStringList({QString::fromUtf8(kOkButtonText)}));
  QVERIFY(save[1].lettersFromOutlines);

  ClickCell(RowOf("delay_msek"), GridColumn::Value);
  testing::TypeText(QStringLiteral("abc"));
  testing::PressKey(Qt::Key_Return);
  const QList<SeenDialog> failed = RunCommand("saveButton", {kYes, kOk});
  QCOMPARE(failed.size(), 2);
  QCOMPARE(failed[1].title, kTitle);
  QCOMPARE(failed[1].icon, QMessageBox::Critical);
  // The box shows the message with a full stop at the end; the same error arrives at dialogs_
  // without one.
  QCOMPARE(failed[1].text, QStringLiteral("'abc' is not a valid integer value."));
  QCOMPARE(failed[1].buttons, QStringList({QString::fromUtf8(kOkButtonText)}));
  QVERIFY(failed[1].lettersFromOutlines);
}

// The kind of answer travels as an int and is cast back in the test. Escape and the close box need
// no button text, since DialogAnswerer reads it only for a click.
void MainWindowCommandsTest::questionIsAnsweredYesOnlyByJa_data() {
  QTest::addColumn<int>("answer");
  QTest::addColumn<QString>("button");
  QTest::addColumn<bool>("yes");
  QTest::newRow("Ja") << static_cast<int>(Answer::Kind::Click) << QString::fromUtf8(kYesButtonText)
                      << true;
  QTest::newRow("Nej") << static_cast<int>(Answer::Kind::Click) << QString::fromUtf8(kNoButtonText)
                       << false;
  QTest::newRow("Escape") << static_cast<int>(Answer::Kind::Escape) << QString() << false;
  QTest::newRow("close box") << static_cast<int>(Answer::Kind::CloseBox) << QString() << false;
}

void MainWindowCommandsTest::questionIsAnsweredYesOnlyByJa() {
  QFETCH(int, answer);
  QFETCH(QString, button);
  QFETCH(bool, yes);
  QWidget owner;
  owner.show();
  MessageBoxDialogs boxes(&owner);
  // Must exist before Confirm is called, because Confirm returns only once the box is answered.
  // The answerer's timer fires while the box is open.
  DialogAnswerer answerer({Answer{static_cast<Answer::Kind>(answer), button}});
  QCOMPARE(boxes.Confirm(kLoadQuestion), yes);
  QCOMPARE(answerer.Seen().size(), 1);
  // Without an answer left, DialogAnswerer presses Escape, which would pass for a no. This makes
  // sure that the listed answer was the one used.
  QVERIFY(answerer.Seen()[0].answered);
}

void MainWindowCommandsTest::loadThatStopsShowsTheRowsAsStored() {
  // The complete file without its top line: validation stops at top.
  QByteArray setup = QByteArray::fromStdString(CompleteFile());
  // The line break in the search text ties the match to the start of a line.
  const qsizetype top = setup.indexOf("\r\n\"top\"");
  QVERIFY(top > 0);
  // Removes the line together with the break before it. With the match at 100 and the next break
  // at 130, 30 bytes go and the break at 130 stays. The search starts at top + 2 to step over the
  // match's own break.
  setup.remove(top, setup.indexOf("\r\n", top + 2) - top);
  {
    // The block ends the file's life, which flushes and closes it before the window reads it.
    QFile file(QString::fromStdString(SetupFile().string()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(setup);
  }
  StartWindow();

  QCOMPARE(Click("loadButton"),
           (std::vector<Shown>{{Kind::Question, kLoadQuestion},
                               {Kind::Error, "'' is not a valid integer value"}}));

  const int topRow = RowOf("top");
  QCOMPARE(Grid()->currentIndex(), Model()->index(topRow, kValueColumn));
  // The stored rows are the yardstick: the grid must show the table as the stopped load left it,
  // valid or not.
  const std::vector<FieldRow> stored = window_->Database().ReadRows();
  QCOMPARE(Model()->rowCount(), static_cast<int>(stored.size()));
  int validKeys = 0;
  for (int row = 0; row < Model()->rowCount(); ++row) {
    const FieldRow& expected = stored[static_cast<std::size_t>(row)];
    const QString key = QString::fromStdString(AnsiToUtf8(expected.key));
    QCOMPARE(Model()->index(row, 0).data().toString(), key);
    // The edit role gives the value itself, where the displayed text of the password is a mask.
    QCOMPARE(Model()->index(row, kValueColumn).data(Qt::EditRole).toString(),
             QString::fromStdString(AnsiToUtf8(expected.value)));
    QCOMPARE(Model()->index(row, 1).data(Qt::CheckStateRole).value<Qt::CheckState>(),
             expected.IsValid() ? Qt::Checked : Qt::Unchecked);
    const CellLook look = CellLookOf(GridColumn::Key, expected.key, expected.IsValid());
    QCOMPARE(Model()->index(row, 0).data(Qt::ForegroundRole).value<QColor>(), look.color);
    // Validation goes from the top down, so rows before the failing one must have passed. Note
    // rows are left out of this check, and later rows are only compared with the table.
    if (row < topRow && !key.startsWith(QLatin1String("notat"))) {
      QVERIFY2(expected.IsValid(), qPrintable(key));
      ++validKeys;
    }
  }
  // Keeps the check in the loop from passing merely because hardly any row came under it.
  QVERIFY(validKeys > 4);
  QVERIFY(!stored[static_cast<std::size_t>(topRow)].IsValid());
}

void MainWindowCommandsTest::errorOfACommandShowsTheErrorBoxAndTheProgramGoesOn() {
  PutSetupFile(CompleteFile());
  StartWindow();
  Load();
  ClickCell(RowOf("delay_msek"), GridColumn::Value);
  testing::TypeText(QStringLiteral("abc"));
  testing::PressKey(Qt::Key_Return);

  QCOMPARE(Click("saveButton"),
           (std::vector<Shown>{{Kind::Question, kSaveQuestion},
                               {Kind::Error, "'abc' is not a valid integer value"}}));
  QCOMPARE(testing::FileBytes(SetupFile()), QByteArray::fromStdString(CompleteFile()));

  // The program still takes commands after the error, and a new load replaces the stored abc with
  // the file's value.
  Load();
  QCOMPARE(Value("delay_msek"), QStringLiteral("300"));
}

void MainWindowCommandsTest::exitAsksNothingWritesNothingAndKeepsTheTable() {
  PutSetupFile(CompleteFile());
  StartWindow();
  Load();
  ClickCell(RowOf("firmanavn"), GridColumn::Value);
  testing::TypeText(QStringLiteral("Ny Butik ApS"));
  testing::PressKey(Qt::Key_Return);

  // Forgets the load's question, so that the list checked below holds only what exit shows.
  dialogs_->Clear();
  QTest::mouseClick(Button("exitButton"), Qt::LeftButton);
  QTRY_VERIFY(!window_->isVisible());
  QVERIFY(dialogs_->AllShown().empty());
  QCOMPARE(testing::FileBytes(SetupFile()), QByteArray::fromStdString(CompleteFile()));

  // Both objects are destroyed, so the second window can only show what was kept on disk.
  tester_.reset();
  window_.reset();
  StartWindow();
  QCOMPARE(Model()->rowCount(), kCatalogueRows);
  // The file still has the old company name, as checked above, so this value can only come from
  // the database.
  QCOMPARE(Value("firmanavn"), QStringLiteral("Ny Butik ApS"));
}

}  // namespace pelrax

// The class uses Q_OBJECT inside a .cpp file, so the generated .moc must be included after it, as
// below.
QTEST_MAIN(pelrax::MainWindowCommandsTest)
#include "main_window_commands_test.moc"
