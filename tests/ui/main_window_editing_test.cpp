// Editing in the grid from the keyboard: what is stored as a row is left,
// what Enter, Tab, the arrows, Escape and Ctrl+Z do, and where the keyboard
// stays.
#include <QLineEdit>
#include <optional>
#include <vector>

#include "main_window_fixture.h"
#include "store/field_row.h"
#include "text/ansi_text.h"
#include "ui/cell_look.h"

namespace pelrax {

// Edits values in the grid with keys sent to whatever widget has the keyboard focus, and follows
// each value through its stages. The first key opens an editor, the text being typed already shows
// in the model, leaving the row stores it in the database, and a save writes the file. The tests
// therefore look at Value for the grid, FindRow for the table and FileBytes for the file. Those
// about where the keyboard goes after a question use real message boxes, since closing a box is
// what moves the focus.
class MainWindowEditingTest : public MainWindowFixture {
  Q_OBJECT

 private slots:
  void noteRowEditIsDroppedSilently();
  void valueStillBeingTypedIsSaved();
  void valueTheFileCannotCarryIsRedAndNotSaved();
  void enterMovesToTheNextValueAndAddsNoRowAtTheEnd();
  void valuesAreFilledInOneAfterAnotherFromTheKeyboard();
  void keyboardStaysInTheGridAfterAnEditIsStored_data();
  void keyboardStaysInTheGridAfterAnEditIsStored();
  void escapeAndUndoPutTheValueBack_data();
  void escapeAndUndoPutTheValueBack();
  void escapeUndoesNoStoredEdit();
  void insertAndCtrlDeleteChangeNothing();
  void currentCellStaysInTheValueColumn();
  void passwordIsNeverShownInTheClear();
};

// A note row can be typed in, but leaving it puts the old text back without a message, and the
// next save writes the old text.
void MainWindowEditingTest::noteRowEditIsDroppedSilently() {
  PutSetupFile(CompleteFile());
  StartWindow();
  Load();
  const int note = RowOf("notat_1");
  const QString noteText = Value(note);

  dialogs_->Clear();
  ClickCell(note, GridColumn::Value);
  testing::TypeText(QStringLiteral("Ny note"));
  // The model shows the new text while it is typed, so the old text found further down was put
  // back by leaving the row.
  QCOMPARE(Value(note), QStringLiteral("Ny note"));
  testing::PressKey(Qt::Key_Down);

  QCOMPARE(Grid()->currentIndex().row(), note + 1);
  QCOMPARE(Value(note), noteText);
  // Gives a box that is opened by a queued event time to appear before the list is checked.
  QTest::qWait(20);
  QVERIFY(dialogs_->AllShown().empty());

  Save();
  CompareWithStampAside(testing::FileBytes(SetupFile()), CompleteFile());
}

void MainWindowEditingTest::valueStillBeingTypedIsSaved() {
  PutSetupFile(CompleteFile());
  StartWindow();
  Load();
  ClickCell(RowOf("firmanavn"), GridColumn::Value);
  testing::TypeText(QStringLiteral("Ny Butik ApS"));
  // The editor is still open and the row has not been left, so the save itself has to take the
  // text out of the editor.
  QVERIFY(Grid()->IsEditing());

  Save();

  CompareWithStampAside(testing::FileBytes(SetupFile()), CompleteFileWithNewCompany());
}

// A folder with its drive letter would come back from the file without the
// colon: Gem refuses, and the row says why.
void MainWindowEditingTest::valueTheFileCannotCarryIsRedAndNotSaved() {
  PutSetupFile(CompleteFile());
  StartWindow();
  Load();
  const int row = RowOf("from_pos_map");
  ClickCell(row, GridColumn::Value);
  testing::TypeText(QStringLiteral("C:\\PELRAX"));
  testing::PressKey(Qt::Key_Return);

  QCOMPARE(Click("saveButton"), (std::vector<Shown>{{Kind::Question, kSaveQuestion},
                                                    {Kind::Notice, kInvalidRowsMessage}}));

  // The whole file is compared, stamp line included: a refused save does not touch it.
  QCOMPARE(testing::FileBytes(SetupFile()), QByteArray::fromStdString(CompleteFile()));
  const QModelIndex key = Model()->index(row, static_cast<int>(GridColumn::Key));
  QCOMPARE(key.data(Qt::ForegroundRole).value<QColor>(), kCellRed);
  // The reason is read from the role that serves screen readers.
  const QString reason =
      Model()->index(row, kValueColumn).data(Qt::AccessibleDescriptionRole).toString();
  QVERIFY2(reason.contains(QString::fromUtf8(kLostColon)), qPrintable(reason));
  // The reason quotes the value as it would come back: C:\PELRAX typed, C\PELRAX read.
  QVERIFY2(reason.contains(QStringLiteral("\"C\\PELRAX\"")), qPrintable(reason));
}

void MainWindowEditingTest::enterMovesToTheNextValueAndAddsNoRowAtTheEnd() {
  PutSetupFile(CompleteFile());
  StartWindow();
  Load();
  const int company = RowOf("firmanavn");
  ClickCell(company, GridColumn::Value);
  testing::TypeText(QStringLiteral("Ny Butik ApS"));
  testing::PressKey(Qt::Key_Return);

  QCOMPARE(Grid()->currentIndex(), Model()->index(company + 1, kValueColumn));
  QVERIFY(!Grid()->IsEditing());
  // Leaving the row stored it.
  QCOMPARE(window_->Database().FindRow("firmanavn").value().value, std::string("Ny Butik ApS"));

  const int last = kCatalogueRows - 1;
  // On the last row, Return without an edit, Return after an edit and Down must each stay where
  // they are. The row count at the end shows that none of them added a row.
  ClickCell(last, GridColumn::Value);
  testing::PressKey(Qt::Key_Return);
  QCOMPARE(Grid()->currentIndex(), Model()->index(last, kValueColumn));
  testing::TypeText(QStringLiteral("J"));
  testing::PressKey(Qt::Key_Return);
  QCOMPARE(Grid()->currentIndex(), Model()->index(last, kValueColumn));
  testing::PressKey(Qt::Key_Down);
  QCOMPARE(Grid()->currentIndex(), Model()->index(last, kValueColumn));
  QCOMPARE(Model()->rowCount(), kCatalogueRows);
}

// Fills three neighbouring rows, starting with the company, without touching the mouse. Each
// Return stores a value and moves to the row where the next one is typed.
void MainWindowEditingTest::valuesAreFilledInOneAfterAnotherFromTheKeyboard() {
  PutSetupFile(CompleteFile());
  StartWindowWithMessageBoxes();
  Load();
  // No click after the load's question: the window has the keyboard back as
  // the box closes, and every key goes where the keyboard focus is.
  const int first = RowOf("firmanavn");
  QCOMPARE(Grid()->currentIndex(), Model()->index(0, kValueColumn));
  // The load left the grid on row 0, so as many presses of Down as the row's number lead to the
  // company.
  for (int row = 0; row < first; ++row) testing::PressKey(Qt::Key_Down);
  // The Danish letters make the trip through the ANSI text of the database part of the test.
  const QStringList typed = {QStringLiteral("Ærø Købmand"), QStringLiteral("12345678"),
                             QStringLiteral("ØÅ ECR")};
  for (const QString& text : typed) {
    testing::TypeText(text);
    testing::PressKey(Qt::Key_Return);
  }
  // Three values, each ended with Return, move the grid three rows on.
  QCOMPARE(Grid()->currentIndex(), Model()->index(first + 3, kValueColumn));
  QVERIFY(!Grid()->IsEditing());

  for (int offset = 0; offset < typed.size(); ++offset) {
    const std::string key = Model()->index(first + offset, 0).data().toString().toStdString();
    const std::optional<FieldRow> row = window_->Database().FindRow(key);
    QVERIFY(row);
    // The table holds ANSI text, so the value is converted before it is compared with what was
    // typed.
    QCOMPARE(QString::fromStdString(AnsiToUtf8(row->value)), typed[offset]);
  }

  // After the edits the arrows and F2 still reach the grid.
  testing::PressKey(Qt::Key_Up);
  // From first + 3, Up leads to first + 2, and the two presses of Down after it to first + 4.
  QCOMPARE(Grid()->currentIndex(), Model()->index(first + 2, kValueColumn));
  testing::PressKey(Qt::Key_Down);
  testing::PressKey(Qt::Key_Down);
  QCOMPARE(Grid()->currentIndex(), Model()->index(first + 4, kValueColumn));
  testing::PressKey(Qt::Key_F2);
  QVERIFY(Grid()->IsEditing());
}

// rowsMoved counts from the company's row. It is 0 for the two commands, because they end on a
// fixed row that the test sets itself.
void MainWindowEditingTest::keyboardStaysInTheGridAfterAnEditIsStored_data() {
  QTest::addColumn<QString>("leave");
  QTest::addColumn<int>("rowsMoved");
  QTest::newRow("Enter") << QStringLiteral("Enter") << 1;
  QTest::newRow("Tab") << QStringLiteral("Tab") << 1;
  QTest::newRow("Down") << QStringLiteral("Down") << 1;
  QTest::newRow("Up") << QStringLiteral("Up") << -1;
  QTest::newRow("click on another row") << QStringLiteral("click") << 2;
  QTest::newRow("save command") << QStringLiteral("save") << 0;
  QTest::newRow("load command") << QStringLiteral("load") << 0;
}

void MainWindowEditingTest::keyboardStaysInTheGridAfterAnEditIsStored() {
  QFETCH(QString, leave);
  QFETCH(int, rowsMoved);
  PutSetupFile(CompleteFile());
  // With the real boxes: as a box closes, the grid gets the keyboard back.
  StartWindowWithMessageBoxes();
  Load();
  const int company = RowOf("firmanavn");
  ClickCell(company, GridColumn::Value);
  testing::TypeText(QStringLiteral("Ny Butik ApS"));
  QVERIFY(Grid()->IsEditing());

  // For a click this is also the row to click on: two below the company.
  int current = company + rowsMoved;
  if (leave == QLatin1String("Enter")) testing::PressKey(Qt::Key_Return);
  if (leave == QLatin1String("Tab")) testing::PressKey(Qt::Key_Tab);
  if (leave == QLatin1String("Down")) testing::PressKey(Qt::Key_Down);
  if (leave == QLatin1String("Up")) testing::PressKey(Qt::Key_Up);
  if (leave == QLatin1String("click")) ClickCell(current, GridColumn::Value);
  if (leave == QLatin1String("save")) {
    Save();
    // A save ends on the last row, wherever the edit was.
    current = kCatalogueRows - 1;
  }
  if (leave == QLatin1String("load")) {
    QCOMPARE(RunCommand("loadButton", {kYes}).size(), 1);
    // A load ends on the first row.
    current = 0;
  }
  QVERIFY(!Grid()->IsEditing());
  QCOMPARE(Grid()->currentIndex(), Model()->index(current, kValueColumn));
  // The focus can come back a little after the box has closed, so the check is repeated until it
  // holds or time runs out. The cast gives both sides the same type, as the macro needs.
  QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Grid()));
  // The key must be one that can move: after a load the grid is on row 0, where Up leads nowhere,
  // and after a save on the last row, where Down leads nowhere.
  const bool down = current == 0;
  testing::PressKey(down ? Qt::Key_Down : Qt::Key_Up);
  QCOMPARE(Grid()->currentIndex().row(), down ? current + 1 : current - 1);
  // Having the focus is not enough: a typed letter must open the editor again. Escape then drops
  // the letter.
  testing::TypeText(QStringLiteral("x"));
  QVERIFY(Grid()->IsEditing());
  testing::PressKey(Qt::Key_Escape);
  QVERIFY(!Grid()->IsEditing());
}

void MainWindowEditingTest::escapeAndUndoPutTheValueBack_data() {
  QTest::addColumn<bool>("undo");
  QTest::newRow("Escape") << false;
  QTest::newRow("Ctrl+Z") << true;
}

// Escape ends the edit with the row's stored value; Ctrl+Z inside the editor
// takes the typing back. Either way the row keeps its value.
void MainWindowEditingTest::escapeAndUndoPutTheValueBack() {
  QFETCH(bool, undo);
  PutSetupFile(CompleteFile());
  StartWindow();
  Load();
  const int company = RowOf("firmanavn");
  ClickCell(company, GridColumn::Value);
  testing::TypeText(QStringLiteral("abc"));
  QVERIFY(Grid()->IsEditing());
  // Makes sure that the typing reached the model, since otherwise there would be nothing to put
  // back.
  QVERIFY(Value(company) != QString::fromStdString(kCompanyName));

  if (undo) {
    // The key goes to the editor, which has the focus. One press takes back all three letters and
    // brings back the text they replaced.
    testing::PressKey(Qt::Key_Z, Qt::ControlModifier);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor != nullptr);
    QCOMPARE(editor->text(), QString::fromStdString(kCompanyName));
    // Ends the edit with the text as it was and leaves the row, so that storing gets its turn
    // before the final checks.
    testing::PressKey(Qt::Key_Return);
  } else {
    testing::PressKey(Qt::Key_Escape);
    QVERIFY(!Grid()->IsEditing());
    QCOMPARE(Value(company), QString::fromStdString(kCompanyName));
    // Escape stays on the row. Moving off it is what stores an edit, so only now would a leftover
    // one reach the database.
    testing::PressKey(Qt::Key_Down);
  }

  QCOMPARE(Value(company), QString::fromStdString(kCompanyName));
  QCOMPARE(AnsiToUtf8(window_->Database().FindRow("firmanavn").value().value), kCompanyName);
}

// Escape drops only the value being typed: a second Escape does nothing, and
// an edit stored when its row was left stays stored.
void MainWindowEditingTest::escapeUndoesNoStoredEdit() {
  PutSetupFile(CompleteFile());
  StartWindow();
  Load();
  const int company = RowOf("firmanavn");
  ClickCell(company, GridColumn::Value);
  testing::TypeText(QStringLiteral("Ny Butik"));
  testing::PressKey(Qt::Key_Return);
  // Return stored the value and moved one row down; Up goes back to it with no editor open.
  testing::PressKey(Qt::Key_Up);
  QCOMPARE(Grid()->currentIndex().row(), company);
  testing::PressKey(Qt::Key_Escape);
  testing::PressKey(Qt::Key_Escape);
  QVERIFY(!Grid()->IsEditing());
  QCOMPARE(Value(company), QStringLiteral("Ny Butik"));

  // Now with an edit begun on top of the stored value: the first Escape drops the x, and the
  // second must not go on to undo the stored text.
  testing::TypeText(QStringLiteral("x"));
  QVERIFY(Grid()->IsEditing());
  testing::PressKey(Qt::Key_Escape);
  testing::PressKey(Qt::Key_Escape);
  QVERIFY(!Grid()->IsEditing());
  QCOMPARE(Value(company), QStringLiteral("Ny Butik"));
  QCOMPARE(window_->Database().FindRow("firmanavn").value().value, std::string("Ny Butik"));
}

// Insert must add no row and Ctrl+Delete must remove none.
void MainWindowEditingTest::insertAndCtrlDeleteChangeNothing() {
  PutSetupFile(CompleteFile());
  StartWindow();
  Load();
  ClickCell(RowOf("cvr_nummer"), GridColumn::Value);
  const QStringList before = GridContents();

  testing::PressKey(Qt::Key_Insert);
  testing::PressKey(Qt::Key_Delete, Qt::ControlModifier);

  QCOMPARE(Model()->rowCount(), kCatalogueRows);
  QCOMPARE(GridContents(), before);
  QVERIFY(!Grid()->IsEditing());
  // Equal contents would not reveal an edit that was begun without changing the text, so this is
  // asked separately.
  QVERIFY(!Model()->PendingEdit());
}

void MainWindowEditingTest::currentCellStaysInTheValueColumn() {
  PutSetupFile(CompleteFile());
  StartWindow();
  Load();
  // A click in another column selects the value of the same row.
  ClickCell(5, GridColumn::Key);
  QCOMPARE(Grid()->currentIndex(), Model()->index(5, kValueColumn));
  ClickCell(7, GridColumn::Info);
  QCOMPARE(Grid()->currentIndex(), Model()->index(7, kValueColumn));
  // In a plain table view Left and Home change the column; here they must leave the current cell
  // alone.
  testing::PressKey(Qt::Key_Left);
  testing::PressKey(Qt::Key_Home);
  QCOMPARE(Grid()->currentIndex(), Model()->index(7, kValueColumn));
  testing::PressKey(Qt::Key_Up);
  QCOMPARE(Grid()->currentIndex(), Model()->index(6, kValueColumn));
}

void MainWindowEditingTest::passwordIsNeverShownInTheClear() {
  PutSetupFile(CompleteFile());
  StartWindow();
  Load();
  const int password = RowOf("password");
  // The grid shows one star for each character of the stored value.
  QCOMPARE(Value(password), QStringLiteral("********"));

  ClickCell(password, GridColumn::Value);
  // F2 opens the editor without typing anything, so it is examined with the stored value still in
  // place.
  testing::PressKey(Qt::Key_F2);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  QVERIFY(editor != nullptr);
  // The mask in the grid does not cover the open editor, which has to hide its text by its own
  // echo mode.
  QCOMPARE(editor->echoMode(), QLineEdit::Password);
  QCOMPARE(editor->maxLength(), 250);
}

}  // namespace pelrax

QTEST_MAIN(pelrax::MainWindowEditingTest)
#include "main_window_editing_test.moc"
