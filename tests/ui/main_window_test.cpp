// The main window on a real field table in a scratch program folder, driven
// through its buttons, mouse and keys. Its questions are answered and its
// messages recorded by a dialogs double; the tests of the real Danish message
// boxes, and of the keyboard as a box closes, answer the boxes themselves.
#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

#include "commands/commands.h"
#include "gui_test_support.h"
#include "setupfile/setup_file.h"
#include "store/store_error.h"
#include "support/catalogue_counts.h"
#include "support/file_bytes.h"
#include "support/recording_dialogs.h"
#include "support/scratch_folder.h"
#include "text/ansi_text.h"
#include "text/danish_texts.h"
#include "text/fill_in.h"
#include "ui/application_setup.h"
#include "ui/cell_look.h"
#include "ui/field_grid_model.h"
#include "ui/field_grid_view.h"
#include "ui/main_window.h"
#include "ui/message_dialogs.h"
#include "ui/window_size.h"

namespace pelrax {
namespace {

using testing::Answer;
using testing::DialogAnswerer;
using testing::RecordingDialogs;
using testing::SeenDialog;
using Kind = RecordingDialogs::Kind;
using Shown = RecordingDialogs::Shown;

// Caption the tests expect on the notice and error boxes. The Yes/No questions carry
// kConfirmCaption instead, so a box with the wrong one of the two shows up in the title compares.
const QString kTitle = QStringLiteral("Pelrax_json");
// The answers that click the boxes' buttons, as the program names them.
const Answer kYes = Answer::Click(QString::fromUtf8(kYesButtonText));
const Answer kOk = Answer::Click(QString::fromUtf8(kOkButtonText));
// UTF-8, and equal to the firmanavn value in complete.json. The table holds values as ANSI bytes,
// so a value read from the database goes through AnsiToUtf8 before it is compared with this.
const std::string kCompanyName = "Bageriet Ærø ApS";
// The row count a load must give; the last row is therefore kCatalogueRows - 1. Tests take the
// number from the catalogue instead of writing it out, so a new key changes no test here.
const int kCatalogueRows = testing::CatalogueRowCount();
constexpr int kValueColumn = static_cast<int>(GridColumn::Value);

// Every key with a valid value, and the same with firmanavn typed anew.
std::string CompleteFile() {
  return testing::GoldenFile("complete.json");
}
// WithEntries takes each value as raw JSON text, which is why the quotes stand inside the string.
// The result serves two purposes: as a file that another program wrote, and as the expected
// outcome of typing the same name and saving.
std::string CompleteFileWithNewCompany() {
  return testing::WithEntries(CompleteFile(), {{"firmanavn", "\"Ny Butik ApS\""}});
}

}  // namespace

// Each test follows one path: put a setup file in the scratch folder, start the window, drive it
// through ClickCell, TypeText, PressKey and the button helpers, then compare the model, the table,
// the file and the dialogs shown. The setup file comes before the start in most tests, since the
// start already looks at it. Load and Save are checks as well as steps: they fail the test if
// anything but the usual dialogs appears.
class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once, before the first test, so the application-wide setup is in place before a window is
  // built.
  void initTestCase() { PrepareApplication(QStringLiteral("PELRAX_JSON")); }
  // Qt Test calls this before each test and again before each data row, so no row sees another's
  // folder or recorded dialogs. The double starts with no queued answers and Yes as the answer to
  // fall back on. The window is not started here, because tests must first write the setup file or
  // damage the folder.
  void init() {
    folder_ = std::make_unique<testing::ScratchFolder>();
    dialogs_ = std::make_unique<RecordingDialogs>(std::vector<bool>{}, true);
  }
  // Runs after failed tests too. The order matters: the tester watches the window's model, the
  // window holds a plain pointer to the dialogs double, and its table lies in the scratch folder.
  // Each object goes before the one it leans on.
  void cleanup() {
    tester_.reset();
    window_.reset();
    dialogs_.reset();
    folder_.reset();
  }

  void windowShowsCaptionTitlesAndButtons();
  void windowKeepsItsWidthAndMinimumHeight();
  // A slot ending in _data only fills the table for the slot of the same name without the ending.
  // Qt Test calls that slot once for each row, with init and cleanup around each call.
  void minimumHeightGivesWayToALowWorkArea_data();
  void minimumHeightGivesWayToALowWorkArea();
  void screenReaderHearsCaptionsTextsAndReasons();
  void firstStartShowsNoRows();
  void saveBeforeAnyLoadSaysTheTableIsEmptyAndWritesNothing();
  void loadFillsAndValidatesTheGrid();
  void answerNoChangesNothing_data();
  void answerNoChangesNothing();
  void saveWritesTheFileAndReports();
  void saveEndsOnTheLastRowWithTheTopRowWhole();
  void gridShowsTheOutcomeWhileTheSaveMessageIsOpen();
  void messageBoxesSpeakDanish();
  void questionIsAnsweredYesOnlyByJa_data();
  void questionIsAnsweredYesOnlyByJa();
  void noteRowEditIsDroppedSilently();
  void valueStillBeingTypedIsSaved();
  void valueTheFileCannotCarryIsRedAndNotSaved();
  void enterMovesToTheNextValueAndAddsNoRowAtTheEnd();
  void valuesAreFilledInOneAfterAnotherFromTheKeyboard();
  void loadThatStopsShowsTheRowsAsStored();
  void keyboardStaysInTheGridAfterAnEditIsStored_data();
  void keyboardStaysInTheGridAfterAnEditIsStored();
  void escapeAndUndoPutTheValueBack_data();
  void escapeAndUndoPutTheValueBack();
  void escapeUndoesNoStoredEdit();
  void insertAndCtrlDeleteChangeNothing();
  void currentCellStaysInTheValueColumn();
  void passwordIsNeverShownInTheClear();
  void valueEditorMenuSpeaksDanish_data();
  void valueEditorMenuSpeaksDanish();
  void errorOfACommandShowsTheErrorBoxAndTheProgramGoesOn();
  void storeFailureAtStartShowsTheErrorAndTheWindowOpens_data();
  void storeFailureAtStartShowsTheErrorAndTheWindowOpens();
  void exitAsksNothingWritesNothingAndKeepsTheTable();
  void emptyGridSaysHowToFillIt_data();
  void emptyGridSaysHowToFillIt();
  void rowsThatDifferFromTheFileAreMarked_data();
  void rowsThatDifferFromTheFileAreMarked();
  void saveAsksBeforeItWritesOverAChangeMadeElsewhere_data();
  void saveAsksBeforeItWritesOverAChangeMadeElsewhere();
  void changedFileQuestionIsDanishWithNoAsDefault();

 private:
  std::filesystem::path Folder() const { return folder_->path(); }
  // Ends the window as Afslut does and starts it again on the same folder.
  void Restart() {
    // The window may close a little after the click returns, hence the wait for it to hide. The
    // tester goes before the window whose model it watches. The dialogs are cleared last, so that
    // what they hold afterwards was shown by the new start and not by the old window.
    QTest::mouseClick(Button("exitButton"), Qt::LeftButton);
    QTRY_VERIFY(!window_->isVisible());
    tester_.reset();
    window_.reset();
    dialogs_->Clear();
    StartWindow();
  }
  // Types text into the value of key and leaves the row with Enter.
  void Edit(const char* key, const QString& text) {
    // The typing replaces the whole value, since the click only selects the cell and opens no
    // editor. Enter then stores the row and moves one row down, so the current cell is no longer
    // on key when this returns.
    ClickCell(RowOf(key), GridColumn::Value);
    testing::TypeText(text);
    testing::PressKey(Qt::Key_Return);
  }
  // The keys of the rows that the indicator column marks as differing from
  // the setup file.
  QStringList MarkedKeys() const {
    // The mark is read from the vertical header under a role of its own, not from a cell. Keys
    // come in row order, so a compare with an expected list also checks the order.
    QStringList keys;
    for (int row = 0; row < Model()->rowCount(); ++row) {
      if (Model()->headerData(row, Qt::Vertical, FieldGridModel::kDiffersFromFileRole).toBool()) {
        keys << Model()->index(row, 0).data().toString();
      }
    }
    return keys;
  }
  std::filesystem::path SetupFile() const { return SetupFilePath(Folder()); }
  // May be called while the window is open: the tests use it that way to play another program that
  // changes the file behind the window's back.
  void PutSetupFile(const std::string& bytes) const { testing::WriteBytes(SetupFile(), bytes); }

  // The window with the dialogs double, or with the real message boxes.
  void StartWindow(const std::filesystem::path& folder, bool messageBoxes = false) {
    // Remembered so that Load and Save know whether to answer real boxes or to read the double's
    // record.
    messageBoxes_ = messageBoxes;
    // The window borrows the double and does not own it, so dialogs_ must outlive window_. With a
    // null pointer the window puts up the real message boxes.
    window_ = std::make_unique<MainWindow>(folder, messageBoxes ? nullptr : dialogs_.get());
    // The tester listens to the model's signals from here on and turns a broken model rule, such
    // as rows changed without notice, into a failure of the running test. It needs no calls of its
    // own.
    tester_ = std::make_unique<QAbstractItemModelTester>(
        window_->GridModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    window_->show();
    // Keys reach the grid only in an active window, so both waits are needed before any typing. A
    // failing QVERIFY leaves just this helper: the test is marked as failed but its next lines
    // still run.
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  void StartWindow() { StartWindow(Folder()); }
  void StartWindowWithMessageBoxes() { StartWindow(Folder(), true); }

  // Finds the button by its object name and not by its Danish caption; a name that no button has
  // gives null.
  QToolButton* Button(const char* name) const {
    return window_->findChild<QToolButton*>(QString::fromLatin1(name));
  }
  FieldGridView* Grid() const { return window_->Grid(); }
  FieldGridModel* Model() const { return window_->GridModel(); }

  // Clicks a button of the bar of a window with the real message boxes and
  // answers the boxes that follow.
  QList<SeenDialog> RunCommand(const char* button, QList<Answer> answers) {
    // The answerer must exist before the click. A real box runs its own event loop inside the
    // click, so mouseClick returns only when the boxes have been answered, and nothing after it
    // could answer them.
    DialogAnswerer answerer(std::move(answers));
    QTest::mouseClick(Button(button), Qt::LeftButton);
    return answerer.Seen();
  }

  // Clicks a button of the bar; what the dialogs double was shown meanwhile.
  std::vector<Shown> Click(const char* button) {
    // Cleared first, so the list returned holds this command's dialogs alone and can be compared
    // as a whole. A dialog too many fails the compare just as a missing one does.
    dialogs_->Clear();
    QTest::mouseClick(Button(button), Qt::LeftButton);
    return dialogs_->AllShown();
  }

  // Needs a setup file in the folder and Yes as the answer at hand. Exactly one question may
  // appear. The row count holds also for a file that lacks a key: the row for that key is there
  // all the same, as the "lacking load" steps rely on.
  void Load() {
    if (messageBoxes_) {
      QCOMPARE(RunCommand("loadButton", {kYes}).size(), 1);
    } else {
      QCOMPARE(Click("loadButton"), (std::vector<Shown>{{Kind::Question, kLoadQuestion}}));
    }
    QCOMPARE(Model()->rowCount(), kCatalogueRows);
  }

  // Saves, with the question answered Yes and the saved message shown.
  void Save() {
    // Works only where the save can succeed without further questions: the rows are valid and the
    // file is still as the program last read or wrote it. Otherwise a second question or another
    // message appears, and the compare fails.
    if (messageBoxes_) {
      QCOMPARE(RunCommand("saveButton", {kYes, kOk}).size(), 2);
    } else {
      QCOMPARE(Click("saveButton"), (std::vector<Shown>{{Kind::Question, kSaveQuestion},
                                                        {Kind::Notice, kSavedMessage}}));
    }
  }

  int RowOf(const char* key) const {
    // Searches the shown keys from the top, and gives -1 for a key the grid lacks. A row number is
    // best fetched after a load, since before it the grid may have no rows at all.
    for (int row = 0; row < Model()->rowCount(); ++row) {
      if (Model()->index(row, 0).data().toString() == QLatin1String(key)) return row;
    }
    return -1;
  }

  // Reads the text as displayed, so the password comes back as its mask, and a value still being
  // typed comes back as typed. What is stored must be read from Database() instead.
  QString Value(int row) const { return Model()->index(row, kValueColumn).data().toString(); }
  QString Value(const char* key) const { return Value(RowOf(key)); }

  // Clicks a cell as the user does, scrolling it into sight first. The
  // offscreen platform does not give the window back its focus when a
  // message box closes; a window system does.
  void ClickCell(int row, GridColumn column) {
    if (QApplication::activeWindow() != window_.get()) {
      window_->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }
    // The grid is drawn by two views: the value column by the grid itself, the other columns by
    // the fixed view beside it. The click must go to the viewport that paints the cell, at a
    // position from that same view. Scrolling comes first, because visualRect gives the cell's
    // place at the current scroll position.
    const QModelIndex index = Model()->index(row, static_cast<int>(column));
    Grid()->scrollTo(index);
    QTableView* view = column == GridColumn::Value ? Grid() : Grid()->FixedColumnsView();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
  }

  // Every text and mark the grid shows.
  QStringList GridContents() const {
    QStringList contents;
    // Each cell becomes its text and its check state with a bar between, so that one list compare
    // catches a changed value, a changed tick and a row added or removed.
    for (int row = 0; row < Model()->rowCount(); ++row) {
      for (int column = 0; column < kGridColumnCount; ++column) {
        const QModelIndex index = Model()->index(row, column);
        contents << index.data().toString() + QLatin1Char('|') +
                        index.data(Qt::CheckStateRole).toString();
      }
    }
    return contents;
  }

  // The stamp line differs from save to save, so it cannot be compared with the golden file's. Its
  // form is checked on the written file first; then the line is taken out of both sides and the
  // rest must match byte for byte. On a malformed stamp the failure prints the last 80 bytes
  // written.
  void CompareWithStampAside(const QByteArray& written, const std::string& expectedBytes) {
    const QByteArray expected = QByteArray::fromStdString(expectedBytes);
    QVERIFY2(testing::HasWellFormedStampLine(written), written.right(80).constData());
    QCOMPARE(testing::WithoutStampLine(written), testing::WithoutStampLine(expected));
  }

  // Members are destroyed from the last to the first, so this order of declaration gives the same
  // order as cleanup: tester, window, dialogs, folder. Moving a member breaks that.
  std::unique_ptr<testing::ScratchFolder> folder_;
  std::unique_ptr<RecordingDialogs> dialogs_;
  // True while the current window has the real boxes. StartWindow sets it anew for each window.
  bool messageBoxes_ = false;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<QAbstractItemModelTester> tester_;
};

void MainWindowTest::windowShowsCaptionTitlesAndButtons() {
  StartWindow();
  QCOMPARE(window_->windowTitle(), QString::fromUtf8(kMainWindowCaption));
  // The client size where the screen holds it; see windowKeepsItsWidthAndMinimumHeight.
  QCOMPARE(window_->width(), kClientWidth);
  // Two outcomes are right: the full height, or a window whose minimum was lowered because the
  // screen's work area cannot hold it.
  QVERIFY(window_->height() == kClientHeight || window_->minimumHeight() < kClientHeight);
  QCOMPARE(window_->palette().color(QPalette::Window), QColor(Qt::white));

  QStringList titles;
  for (int column = 0; column < kGridColumnCount; ++column) {
    titles << Model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
  }
  QCOMPARE(
      titles,
      QStringList({QString::fromUtf8(kKeyColumnTitle), QString::fromUtf8(kValidColumnTitle),
                   QString::fromUtf8(kInfoColumnTitle), QString::fromUtf8(kValueColumnTitle)}));

  // The height follows from the buttons below: 4 pixels above, a button of 35 and 4 below make 43.
  // The buttons stand 163 pixels apart, each 125 wide, which leaves a gap of 38 between them.
  QCOMPARE(window_->findChild<QGroupBox*>(QStringLiteral("buttonBar"))->height(), 43);
  const struct {
    const char* name;
    QString caption;
    QRect geometry;
  } buttons[] = {
      {"exitButton", QString::fromUtf8(kExitButtonText), QRect(4, 4, 125, 35)},
      {"loadButton", QString::fromUtf8(kLoadButtonText), QRect(167, 4, 125, 35)},
      {"saveButton", QString::fromUtf8(kSaveButtonText), QRect(330, 4, 125, 35)},
  };
  for (const auto& expected : buttons) {
    QToolButton* button = Button(expected.name);
    QVERIFY2(button != nullptr, expected.name);
    QCOMPARE(button->text(), expected.caption);
    QCOMPARE(button->geometry(), expected.geometry);
    // A button that took the focus would pull the keyboard out of the grid at each click, and the
    // user could not go on typing after a command.
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    QVERIFY(button->autoRaise());
    QCOMPARE(button->iconSize(), QSize(16, 16));
    QVERIFY(!button->icon().isNull());
  }
}

// What a screen reader reads: the buttons' and titles' captions, each cell's
// text (the password's mask), and why a red value is red.
void MainWindowTest::screenReaderHearsCaptionsTextsAndReasons() {
  // Two faults of different kinds: an empty value that must be filled in, and a folder whose drive
  // colon is lost in the reading, so that C:\Fra_POS arrives as C\Fra_POS. Both files' rows load,
  // and each must explain itself through its description.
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
    // The Valid column is left out, as it shows a tick and not a text.
    for (const GridColumn column : {GridColumn::Key, GridColumn::Info, GridColumn::Value}) {
      const QModelIndex index = Model()->index(row, static_cast<int>(column));
      QCOMPARE(table->cellAt(row, index.column())->text(QAccessible::Name),
               index.data().toString());
    }
  }
  const int password = RowOf("password");
  // The real value is taken from the table to know how long the mask must be: one star for each
  // stored character. The check that it is not empty keeps the compare from passing on two empty
  // strings.
  const std::string secret = window_->Database().FindRow("password").value().value;
  QVERIFY(!secret.empty());
  QCOMPARE(table->cellAt(password, kValueColumn)->text(QAccessible::Name),
           QString(static_cast<qsizetype>(secret.size()), QLatin1Char('*')));
  const int cvr = RowOf("cvr_nummer");
  for (const GridColumn column : {GridColumn::Key, GridColumn::Value}) {
    QCOMPARE(table->cellAt(cvr, static_cast<int>(column))->text(QAccessible::Description),
             QString::fromUtf8(kMustBeFilledReason));
  }
  // A valid value that equals the file's has nothing to explain, so its description is empty.
  QCOMPARE(table->cellAt(RowOf("firmanavn"), kValueColumn)->text(QAccessible::Description),
           QString());
  // A value that the reading changed, also after a new start, when the
  // window has only the file to go by.
  const QString changed = QString::fromStdString(
      FillIn(kChangedByReadingReason, {"C:\\Fra_POS", "C\\Fra_POS", kLostColon}));
  QCOMPARE(table->cellAt(RowOf("from_pos_map"), kValueColumn)->text(QAccessible::Description),
           changed);
  StartWindow();
  // The earlier interface belonged to the first window's grid, which went when the new window took
  // its place. It has to be asked for again.
  table = QAccessible::queryAccessibleInterface(Grid())->tableInterface();
  QCOMPARE(table->cellAt(RowOf("from_pos_map"), kValueColumn)->text(QAccessible::Description),
           changed);
}

// The width is fixed and the height never less than at the start, unless
// the screen's work area is lower than that: then the window fits the work
// area, and the grid scrolls. The tests run on a screen of each kind.
void MainWindowTest::windowKeepsItsWidthAndMinimumHeight() {
  PutSetupFile(CompleteFile());
  StartWindow();
  const QRect area = window_->screen()->availableGeometry();
  // The title bar and borders, which take their share of the work area: the window fits only if
  // client height and frame together do.
  const int frameHeight = window_->frameGeometry().height() - window_->height();
  if (area.height() >= kClientHeight + frameHeight) {
    // Asks for a window wider and lower than allowed; both sizes must spring back to the client
    // size.
    window_->resize(1200, 500);
    QCOMPARE(window_->size(), QSize(kClientWidth, kClientHeight));
  } else {
    QVERIFY(window_->minimumHeight() < kClientHeight);
    QVERIFY(window_->frameGeometry().height() <= area.height());
    // Every row can still be reached.
    Load();
    ClickCell(kCatalogueRows - 1, GridColumn::Value);
    const QRect last = Grid()->visualRect(Model()->index(kCatalogueRows - 1, kValueColumn));
    // bottom() of a QRect is the last pixel inside it, so being less than the viewport's height
    // means that the whole row is visible.
    QVERIFY2(last.top() >= 0 && last.bottom() < Grid()->viewport()->height(),
             qPrintable(QStringLiteral("last row at %1 to %2, viewport %3 high")
                            .arg(last.top())
                            .arg(last.bottom())
                            .arg(Grid()->viewport()->height())));
    QCOMPARE(Grid()->currentIndex().row(), kCatalogueRows - 1);
  }
  // Holds on both kinds of screen: the height may grow past the minimum, while the width does not
  // follow.
  window_->resize(900, 900);
  QCOMPARE(window_->size(), QSize(kClientWidth, 900));
}

void MainWindowTest::minimumHeightGivesWayToALowWorkArea_data() {
  QTest::addColumn<int>("workArea");
  QTest::addColumn<int>("frame");
  QTest::addColumn<int>("minimum");
  // The minimum is the work area less the frame, but at most kClientHeight. So 728 - 39 gives 689
  // and 690 - 31 gives 659, while 1040 - 39 = 1001 is more than enough and leaves kClientHeight.
  // The last row shows the floor: 120 - 30 would be 90, and 163 is used instead.
  QTest::newRow("1920x1080 at 100 %") << 1040 << 39 << kClientHeight;
  QTest::newRow("exactly enough") << kClientHeight + 39 << 39 << kClientHeight;
  QTest::newRow("1024x768 till, 40-pixel taskbar") << 728 << 39 << 689;
  QTest::newRow("1920x1080 laptop at 150 %") << 690 << 31 << 659;
  QTest::newRow("a screen lower than the bar and a few rows") << 120 << 30 << 163;
}

void MainWindowTest::minimumHeightGivesWayToALowWorkArea() {
  QFETCH(int, workArea);
  QFETCH(int, frame);
  QFETCH(int, minimum);
  QCOMPARE(FittedMinimumHeight(workArea, frame), minimum);
}

void MainWindowTest::firstStartShowsNoRows() {
  StartWindow();
  // Gives the event loop time to deliver whatever the start may have put off, so the check for no
  // dialogs below also covers a late one.
  QTest::qWait(50);
  QCOMPARE(Model()->rowCount(), 0);
  QCOMPARE(Model()->columnCount(), kGridColumnCount);
  // The table file is made at the start, even with no setup file to load.
  QVERIFY(std::filesystem::exists(Folder() / "PELRAX_JSON.sqlite"));
  QVERIFY(dialogs_->AllShown().empty());
}

// A technician who copies the program into a till's folder and saves at
// once must not wipe the till's setup.
void MainWindowTest::saveBeforeAnyLoadSaysTheTableIsEmptyAndWritesNothing() {
  PutSetupFile(CompleteFile());
  StartWindowWithMessageBoxes();
  const QList<SeenDialog> save = RunCommand("saveButton", {kYes, kOk});
  // The usual question is still asked; only after Yes does the save find the table empty and say
  // so. A plain notice has no icon, unlike the error box.
  QCOMPARE(save.size(), 2);
  QCOMPARE(save[1].title, kTitle);
  QCOMPARE(save[1].text, QString::fromUtf8(kEmptyTableMessage));
  QCOMPARE(save[1].icon, QMessageBox::NoIcon);
  QCOMPARE(save[1].buttons, QStringList({QString::fromUtf8(kOkButtonText)}));
  QCOMPARE(testing::FileBytes(SetupFile()), QByteArray::fromStdString(CompleteFile()));
  // No backup copy either: the save stops before it touches anything in the folder.
  QVERIFY(!std::filesystem::exists(Folder() / "PELRAX_INTG.json.bak"));
  QCOMPARE(Model()->rowCount(), 0);
}

void MainWindowTest::loadFillsAndValidatesTheGrid() {
  PutSetupFile(CompleteFile());
  StartWindow();
  Load();

  for (int row = 0; row < kCatalogueRows; ++row) {
    QCOMPARE(Model()->index(row, 1).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
  }
  QCOMPARE(Model()->index(0, 0).data().toString(), QStringLiteral("terminal_id"));
  QCOMPARE(Value("firmanavn"), QString::fromStdString(kCompanyName));
  // A load leaves the current cell on the first row's value, ready for typing. Other tests count
  // their key presses from there.
  QCOMPARE(Grid()->currentIndex(), Model()->index(0, kValueColumn));
}

void MainWindowTest::answerNoChangesNothing_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("question");
  QTest::newRow("load") << QStringLiteral("loadButton") << QString::fromUtf8(kLoadQuestion);
  QTest::newRow("save") << QStringLiteral("saveButton") << QString::fromUtf8(kSaveQuestion);
}

void MainWindowTest::answerNoChangesNothing() {
  QFETCH(QString, button);
  QFETCH(QString, question);
  PutSetupFile(CompleteFile());
  StartWindow();
  Load();
  // A different file on disk: a load would show it, a save would replace it.
  PutSetupFile(CompleteFileWithNewCompany());
  const QByteArray fileBefore = testing::FileBytes(SetupFile());
  const QStringList gridBefore = GridContents();

  // Set only now, because the Load above needs its Yes. With no queued answers, the second
  // argument decides: No to whatever is asked.
  dialogs_->SetAnswers({}, false);
  const std::vector<Shown> shown = Click(button.toLatin1().constData());

  // One question and no more. The file on disk has been changed, but for the save the No to the
  // first question comes before any question about that change.
  QCOMPARE(shown, (std::vector<Shown>{{Kind::Question, question.toStdString()}}));
  QCOMPARE(GridContents(), gridBefore);
  QCOMPARE(testing::FileBytes(SetupFile()), fileBefore);
}

void MainWindowTest::saveWritesTheFileAndReports() {
  PutSetupFile(CompleteFile());
  StartWindow();
  Load();
  Save();
  // A load followed by a save with no edit gives the same file back, the stamp line aside.
  CompareWithStampAside(testing::FileBytes(SetupFile()), CompleteFile());
  // After the save the grid stands on the last row.
  QCOMPARE(Grid()->currentIndex(), Model()->index(kCatalogueRows - 1, kValueColumn));
}

// The messages of a save speak of the grid behind them ("se markering"):
// while one is open, the grid already shows the rows as the save left them.
void MainWindowTest::gridShowsTheOutcomeWhileTheSaveMessageIsOpen() {
  PutSetupFile(CompleteFile());
  StartWindow();
  Load();
  const int company = RowOf("firmanavn");
  ClickCell(company, GridColumn::Value);
  // Typing would open the editor and replace the value, but an empty value takes an open editor
  // whose text is selected and deleted. Enter then stores the empty company name and moves to the
  // next row.
  testing::PressKey(Qt::Key_F2);
  testing::PressKey(Qt::Key_A, Qt::ControlModifier);
  testing::PressKey(Qt::Key_Backspace);
  testing::PressKey(Qt::Key_Return);

  QStringList seen;
  // The callback runs while the message is up, before the command goes on, so it sees the grid
  // exactly as the user does behind the box. Questions are skipped; each of the two saves adds one
  // line, made up of the key's colour, the tick and the current row.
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
  // The callback refers to local variables of this test, so it is taken out before they go.
  dialogs_->WhileShown({});

  // The refused save leaves the key red and unticked, with the grid on the row after it, where
  // Enter had moved. The second save, with a name filled in, shows the key in its normal colour
  // and ticked, and the grid on the last row.
  QCOMPARE(seen, QStringList({QStringLiteral("#ff0000 empty row %1").arg(company + 1),
                              QStringLiteral("#000080 ticked row %1").arg(kCatalogueRows - 1)}));
}

void MainWindowTest::saveEndsOnTheLastRowWithTheTopRowWhole() {
  PutSetupFile(CompleteFile());
  StartWindow();
  Load();
  Save();

  const int last = kCatalogueRows - 1;
  QCOMPARE(Grid()->currentIndex(), Model()->index(last, kValueColumn));
  // The rows are laid out again once the events of the save have gone by.
  QTableView* fixed = Grid()->FixedColumnsView();
  // rowAt(0) is the row at the top edge, or -1 where there is none. Above 0 means that the view
  // has scrolled down, which it must to bring the last row into sight.
  QTRY_VERIFY(Grid()->rowAt(0) > 0 && fixed->rowAt(0) > 0);
  // The cast gives both entries one type, which the braced list in a range-for needs.
  for (QTableView* view : {static_cast<QTableView*>(Grid()), fixed}) {
    const int top = view->rowAt(0);
    // Neither view cuts its top row under the titles, and both show the
    // same rows; the last row shows whole.
    QCOMPARE(view->rowViewportPosition(top), 0);
    QCOMPARE(top, Grid()->rowAt(0));
    // The row's top plus its height must not pass the viewport's lower edge; equality is a row
    // that just fits.
    QVERIFY(view->rowViewportPosition(last) + view->rowHeight(last) <= view->viewport()->height());
  }
}

// The real boxes: the question, the saved message and the error box with
// their Danish captions and buttons.
void MainWindowTest::messageBoxesSpeakDanish() {
  PutSetupFile(CompleteFile());
  StartWindowWithMessageBoxes();
  const QList<SeenDialog> load = RunCommand("loadButton", {kYes});
  QCOMPARE(load.size(), 1);
  QCOMPARE(load[0].title, QString::fromUtf8(kConfirmCaption));
  QCOMPARE(load[0].text, QString::fromUtf8(kLoadQuestion));
  QCOMPARE(load[0].icon, QMessageBox::Question);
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

  // The grid takes the text and stores it when the row is left; the number is first read during
  // the save. The failure therefore comes as an error box after the save question.
  ClickCell(RowOf("delay_msek"), GridColumn::Value);
  testing::TypeText(QStringLiteral("abc"));
  testing::PressKey(Qt::Key_Return);
  const QList<SeenDialog> failed = RunCommand("saveButton", {kYes, kOk});
  QCOMPARE(failed.size(), 2);
  QCOMPARE(failed[1].title, kTitle);
  QCOMPARE(failed[1].icon, QMessageBox::Critical);
  // The real box ends the message with a full stop. The dialogs double gets the bare message, so
  // the tests that use the double compare without one.
  QCOMPARE(failed[1].text, QStringLiteral("'abc' is not a valid integer value."));
  QCOMPARE(failed[1].buttons, QStringList({QString::fromUtf8(kOkButtonText)}));
  QVERIFY(failed[1].lettersFromOutlines);
}

void MainWindowTest::questionIsAnsweredYesOnlyByJa_data() {
  QTest::addColumn<int>("answer");
  QTest::addColumn<QString>("button");
  QTest::addColumn<bool>("yes");
  // The kind travels as an int and is cast back in the test. Only the two Click rows need a button
  // text; Escape and the close box name none.
  QTest::newRow("Ja") << static_cast<int>(Answer::Kind::Click) << QString::fromUtf8(kYesButtonText)
                      << true;
  QTest::newRow("Nej") << static_cast<int>(Answer::Kind::Click) << QString::fromUtf8(kNoButtonText)
                       << false;
  QTest::newRow("Escape") << static_cast<int>(Answer::Kind::Escape) << QString() << false;
  QTest::newRow("close box") << static_cast<int>(Answer::Kind::CloseBox) << QString() << false;
}

void MainWindowTest::questionIsAnsweredYesOnlyByJa() {
  QFETCH(int, answer);
  QFETCH(QString, button);
  QFETCH(bool, yes);
  // A plain widget owns the boxes here, so the answers are tested without the main window or a
  // table.
  QWidget owner;
  owner.show();
  MessageBoxDialogs boxes(&owner);
  // Made before Confirm, which does not return until its box is closed.
  DialogAnswerer answerer({Answer{static_cast<Answer::Kind>(answer), button}});
  QCOMPARE(boxes.Confirm(kLoadQuestion), yes);
  QCOMPARE(answerer.Seen().size(), 1);
  // Shows that the box was ended by the answer given, so that a false from Confirm really stands
  // for the No, the Escape or the close box of the row.
  QVERIFY(answerer.Seen()[0].answered);
}

void MainWindowTest::noteRowEditIsDroppedSilently() {
  PutSetupFile(CompleteFile());
  StartWindow();
  Load();
  const int note = RowOf("notat_1");
  const QString noteText = Value(note);

  // Drops the load's question from the record, so the check further down sees only what the note
  // edit caused.
  dialogs_->Clear();
  ClickCell(note, GridColumn::Value);
  testing::TypeText(QStringLiteral("Ny note"));
  // While it is being typed, the new text shows in the grid like any other. Only leaving the row
  // puts the old note back, with no message.
  QCOMPARE(Value(note), QStringLiteral("Ny note"));
  testing::PressKey(Qt::Key_Down);

  QCOMPARE(Grid()->currentIndex().row(), note + 1);
  QCOMPARE(Value(note), noteText);
  // Lets pending events run, so a message put off until later would be recorded too.
  QTest::qWait(20);
  QVERIFY(dialogs_->AllShown().empty());

  // The dropped text must not reach the file by way of the table either.
  Save();
  CompareWithStampAside(testing::FileBytes(SetupFile()), CompleteFile());
}

void MainWindowTest::valueStillBeingTypedIsSaved() {
  PutSetupFile(CompleteFile());
  StartWindow();
  Load();
  ClickCell(RowOf("firmanavn"), GridColumn::Value);
  testing::TypeText(QStringLiteral("Ny Butik ApS"));
  // No key ends the edit, and the save button takes no focus, so nothing but the save command
  // itself can bring the open value into the table before the file is written.
  QVERIFY(Grid()->IsEditing());

  Save();

  CompareWithStampAside(testing::FileBytes(SetupFile()), CompleteFileWithNewCompany());
}

// A folder with its drive letter would come back from the file without the
// colon: Gem refuses, and the row says why.
void MainWindowTest::valueTheFileCannotCarryIsRedAndNotSaved() {
  PutSetupFile(CompleteFile());
  StartWindow();
  Load();
  const int row = RowOf("from_pos_map");
  ClickCell(row, GridColumn::Value);
  testing::TypeText(QStringLiteral("C:\\PELRAX"));
  testing::PressKey(Qt::Key_Return);

  QCOMPARE(Click("saveButton"), (std::vector<Shown>{{Kind::Question, kSaveQuestion},
                                                    {Kind::Notice, kInvalidRowsMessage}}));

  // Compared with the stamp line included: a refused save must not write even that.
  QCOMPARE(testing::FileBytes(SetupFile()), QByteArray::fromStdString(CompleteFile()));
  const QModelIndex key = Model()->index(row, static_cast<int>(GridColumn::Key));
  QCOMPARE(key.data(Qt::ForegroundRole).value<QColor>(), kCellRed);
  const QString reason =
      Model()->index(row, kValueColumn).data(Qt::AccessibleDescriptionRole).toString();
  // The reason has to name both the cause and the value as it would come back: C:\PELRAX would be
  // read as C\PELRAX.
  QVERIFY2(reason.contains(QString::fromUtf8(kLostColon)), qPrintable(reason));
  QVERIFY2(reason.contains(QStringLiteral("\"C\\PELRAX\"")), qPrintable(reason));
}

void MainWindowTest::enterMovesToTheNextValueAndAddsNoRowAtTheEnd() {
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
  // Three ways to try to run past the end: Enter with nothing edited, Enter after an edit, and
  // Down. Each must leave the current cell where it is, and the row count is checked last.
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

void MainWindowTest::valuesAreFilledInOneAfterAnotherFromTheKeyboard() {
  PutSetupFile(CompleteFile());
  StartWindowWithMessageBoxes();
  Load();
  // No click after the load's question: the window has the keyboard back as
  // the box closes, and every key goes where the keyboard focus is.
  const int first = RowOf("firmanavn");
  QCOMPARE(Grid()->currentIndex(), Model()->index(0, kValueColumn));
  // One Down for each row from the load's row 0 to firmanavn.
  for (int row = 0; row < first; ++row) testing::PressKey(Qt::Key_Down);
  // Letters outside ASCII are chosen on purpose, since the values pass from the keyboard as
  // Unicode into a table that holds ANSI.
  const QStringList typed = {QStringLiteral("Ærø Købmand"), QStringLiteral("12345678"),
                             QStringLiteral("ØÅ ECR")};
  for (const QString& text : typed) {
    testing::TypeText(text);
    testing::PressKey(Qt::Key_Return);
  }
  // Three values, three Enters: the cell stands three rows below the first.
  QCOMPARE(Grid()->currentIndex(), Model()->index(first + 3, kValueColumn));
  QVERIFY(!Grid()->IsEditing());

  for (int offset = 0; offset < typed.size(); ++offset) {
    const std::string key = Model()->index(first + offset, 0).data().toString().toStdString();
    const std::optional<FieldRow> row = window_->Database().FindRow(key);
    QVERIFY(row);
    QCOMPARE(QString::fromStdString(AnsiToUtf8(row->value)), typed[offset]);
  }

  // After the edits the arrows and F2 still reach the grid.
  testing::PressKey(Qt::Key_Up);
  // From first + 3, Up gives first + 2; the two Downs that follow give first + 4.
  QCOMPARE(Grid()->currentIndex(), Model()->index(first + 2, kValueColumn));
  testing::PressKey(Qt::Key_Down);
  testing::PressKey(Qt::Key_Down);
  QCOMPARE(Grid()->currentIndex(), Model()->index(first + 4, kValueColumn));
  testing::PressKey(Qt::Key_F2);
  QVERIFY(Grid()->IsEditing());
}

void MainWindowTest::loadThatStopsShowsTheRowsAsStored() {
  // The complete file without its top line: validation stops at top.
  QByteArray setup = QByteArray::fromStdString(CompleteFile());
  // The cut starts at the line break before "top" and ends before the next one. The search for
  // that next break starts at top + 2, past the first break, or it would find the same one again
  // and remove nothing. In a\r\n"top":1,\r\nb, with the first break at 1 and the next at 11, ten
  // bytes go and a\r\nb is left.
  const qsizetype top = setup.indexOf("\r\n\"top\"");
  QVERIFY(top > 0);
  setup.remove(top, setup.indexOf("\r\n", top + 2) - top);
  {
    // The inner block closes the file, and so flushes it, before the window starts and reads it.
    QFile file(QString::fromStdString(SetupFile().string()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(setup);
  }
  StartWindow();

  QCOMPARE(Click("loadButton"),
           (std::vector<Shown>{{Kind::Question, kLoadQuestion},
                               {Kind::Error, "'' is not a valid integer value"}}));

  const int topRow = RowOf("top");
  // The load stops with the current cell on the row it could not validate.
  QCOMPARE(Grid()->currentIndex(), Model()->index(topRow, kValueColumn));
  const std::vector<FieldRow> stored = window_->Database().ReadRows();
  // Compared with what the table holds and not with kCatalogueRows: the grid must show just the
  // rows stored when the load broke off.
  QCOMPARE(Model()->rowCount(), static_cast<int>(stored.size()));
  int validKeys = 0;
  for (int row = 0; row < Model()->rowCount(); ++row) {
    const FieldRow& expected = stored[static_cast<std::size_t>(row)];
    const QString key = QString::fromStdString(AnsiToUtf8(expected.key));
    QCOMPARE(Model()->index(row, 0).data().toString(), key);
    QCOMPARE(Model()->index(row, kValueColumn).data(Qt::EditRole).toString(),
             QString::fromStdString(AnsiToUtf8(expected.value)));
    QCOMPARE(Model()->index(row, 1).data(Qt::CheckStateRole).value<Qt::CheckState>(),
             expected.IsValid() ? Qt::Checked : Qt::Unchecked);
    const CellLook look = CellLookOf(GridColumn::Key, expected.key, expected.IsValid());
    QCOMPARE(Model()->index(row, 0).data(Qt::ForegroundRole).value<QColor>(), look.color);
    // Rows above top were reached before the stop and must be valid. The notat rows are left out,
    // as no claim is made about their tick here.
    if (row < topRow && !key.startsWith(QLatin1String("notat"))) {
      QVERIFY2(expected.IsValid(), qPrintable(key));
      ++validKeys;
    }
  }
  // Keeps the loop from passing for lack of rows: at least five must really have been checked.
  QVERIFY(validKeys > 4);
  QVERIFY(!stored[static_cast<std::size_t>(topRow)].IsValid());
}

// rowsMoved counts from the edited row. The save and load rows carry 0 because the test sets their
// target itself.
void MainWindowTest::keyboardStaysInTheGridAfterAnEditIsStored_data() {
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

void MainWindowTest::keyboardStaysInTheGridAfterAnEditIsStored() {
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

  // Where the current cell must end up. Keys and click give it as an offset, so Up yields the row
  // above the company; a save ends on the last row and a load on the first, whatever was edited.
  int current = company + rowsMoved;
  if (leave == QLatin1String("Enter")) testing::PressKey(Qt::Key_Return);
  if (leave == QLatin1String("Tab")) testing::PressKey(Qt::Key_Tab);
  if (leave == QLatin1String("Down")) testing::PressKey(Qt::Key_Down);
  if (leave == QLatin1String("Up")) testing::PressKey(Qt::Key_Up);
  if (leave == QLatin1String("click")) ClickCell(current, GridColumn::Value);
  if (leave == QLatin1String("save")) {
    Save();
    current = kCatalogueRows - 1;
  }
  if (leave == QLatin1String("load")) {
    QCOMPARE(RunCommand("loadButton", {kYes}).size(), 1);
    current = 0;
  }
  QVERIFY(!Grid()->IsEditing());
  QCOMPARE(Grid()->currentIndex(), Model()->index(current, kValueColumn));
  // The focus comes back through events after a box has closed, so it is polled for. The compare
  // is with the grid itself, which also rules out a leftover editor.
  QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Grid()));
  // Picks a direction in which there is a row to go to: down from the first row, up from any
  // other. After a save the grid stands on the last row, where Down would not move.
  const bool down = current == 0;
  testing::PressKey(down ? Qt::Key_Down : Qt::Key_Up);
  QCOMPARE(Grid()->currentIndex().row(), down ? current + 1 : current - 1);
  // A printable key must open the editor again, which shows that the keyboard reaches the grid for
  // typing as well as for moving.
  testing::TypeText(QStringLiteral("x"));
  QVERIFY(Grid()->IsEditing());
  testing::PressKey(Qt::Key_Escape);
  QVERIFY(!Grid()->IsEditing());
}

void MainWindowTest::escapeAndUndoPutTheValueBack_data() {
  QTest::addColumn<bool>("undo");
  QTest::newRow("Escape") << false;
  QTest::newRow("Ctrl+Z") << true;
}

// Escape ends the edit with the row's stored value; Ctrl+Z inside the editor
// takes the typing back. Either way the row keeps its value.
void MainWindowTest::escapeAndUndoPutTheValueBack() {
  QFETCH(bool, undo);
  PutSetupFile(CompleteFile());
  StartWindow();
  Load();
  const int company = RowOf("firmanavn");
  ClickCell(company, GridColumn::Value);
  testing::TypeText(QStringLiteral("abc"));
  QVERIFY(Grid()->IsEditing());
  // The grid shows the text while it is being typed, so the value already differs; the check
  // proves that there is something to put back.
  QVERIFY(Value(company) != QString::fromStdString(kCompanyName));

  if (undo) {
    testing::PressKey(Qt::Key_Z, Qt::ControlModifier);
    // The open editor has the keyboard focus, so it is found there. One Ctrl+Z must bring back the
    // full old value, although the typing had replaced it.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor != nullptr);
    QCOMPARE(editor->text(), QString::fromStdString(kCompanyName));
    testing::PressKey(Qt::Key_Return);
  } else {
    testing::PressKey(Qt::Key_Escape);
    QVERIFY(!Grid()->IsEditing());
    QCOMPARE(Value(company), QString::fromStdString(kCompanyName));
    // Escape has ended the edit but not left the row. Moving off it must not store the abandoned
    // text.
    testing::PressKey(Qt::Key_Down);
  }

  QCOMPARE(Value(company), QString::fromStdString(kCompanyName));
  QCOMPARE(AnsiToUtf8(window_->Database().FindRow("firmanavn").value().value), kCompanyName);
}

// Escape drops only the value being typed: a second Escape does nothing, and
// an edit stored when its row was left stays stored.
void MainWindowTest::escapeUndoesNoStoredEdit() {
  PutSetupFile(CompleteFile());
  StartWindow();
  Load();
  const int company = RowOf("firmanavn");
  ClickCell(company, GridColumn::Value);
  testing::TypeText(QStringLiteral("Ny Butik"));
  testing::PressKey(Qt::Key_Return);
  // Enter has stored the value and gone one row down; Up returns to it, with no edit open for
  // Escape to drop.
  testing::PressKey(Qt::Key_Up);
  QCOMPARE(Grid()->currentIndex().row(), company);
  testing::PressKey(Qt::Key_Escape);
  testing::PressKey(Qt::Key_Escape);
  QVERIFY(!Grid()->IsEditing());
  QCOMPARE(Value(company), QStringLiteral("Ny Butik"));

  // The new edit starts from the stored "Ny Butik", so Escape must go back to that and not to the
  // name in the setup file.
  testing::TypeText(QStringLiteral("x"));
  QVERIFY(Grid()->IsEditing());
  testing::PressKey(Qt::Key_Escape);
  testing::PressKey(Qt::Key_Escape);
  QVERIFY(!Grid()->IsEditing());
  QCOMPARE(Value(company), QStringLiteral("Ny Butik"));
  QCOMPARE(window_->Database().FindRow("firmanavn").value().value, std::string("Ny Butik"));
}

void MainWindowTest::insertAndCtrlDeleteChangeNothing() {
  PutSetupFile(CompleteFile());
  StartWindow();
  Load();
  ClickCell(RowOf("cvr_nummer"), GridColumn::Value);
  const QStringList before = GridContents();

  // Two keys that could be taken for commands to insert or delete a row. Neither may add or remove
  // one, change a text or tick, or leave an edit pending.
  testing::PressKey(Qt::Key_Insert);
  testing::PressKey(Qt::Key_Delete, Qt::ControlModifier);

  QCOMPARE(Model()->rowCount(), kCatalogueRows);
  QCOMPARE(GridContents(), before);
  QVERIFY(!Grid()->IsEditing());
  QVERIFY(!Model()->PendingEdit());
}

void MainWindowTest::currentCellStaysInTheValueColumn() {
  PutSetupFile(CompleteFile());
  StartWindow();
  Load();
  // A click in a fixed column selects the row but puts the current cell on its value. Left and
  // Home do not leave that column either, while Up still moves between rows.
  ClickCell(5, GridColumn::Key);
  QCOMPARE(Grid()->currentIndex(), Model()->index(5, kValueColumn));
  ClickCell(7, GridColumn::Info);
  QCOMPARE(Grid()->currentIndex(), Model()->index(7, kValueColumn));
  testing::PressKey(Qt::Key_Left);
  testing::PressKey(Qt::Key_Home);
  QCOMPARE(Grid()->currentIndex(), Model()->index(7, kValueColumn));
  testing::PressKey(Qt::Key_Up);
  QCOMPARE(Grid()->currentIndex(), Model()->index(6, kValueColumn));
}

void MainWindowTest::passwordIsNeverShownInTheClear() {
  PutSetupFile(CompleteFile());
  StartWindow();
  Load();
  const int password = RowOf("password");
  // Two places could show the password: the cell, which gives a mask, and the editor, which must
  // echo in password mode.
  QCOMPARE(Value(password), QStringLiteral("********"));

  ClickCell(password, GridColumn::Value);
  testing::PressKey(Qt::Key_F2);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  QVERIFY(editor != nullptr);
  QCOMPARE(editor->echoMode(), QLineEdit::Password);
  QCOMPARE(editor->maxLength(), 250);
}

void MainWindowTest::valueEditorMenuSpeaksDanish_data() {
  QTest::addColumn<QByteArray>("key");
  QTest::newRow("a value") << QByteArray("firmanavn");
  QTest::newRow("the password") << QByteArray("password");
}

// The value editor's right-click menu speaks Qt's own Danish, which the
// program carries in itself: the editor opened from the keyboard, the menu
// as a right-click in it opens it.
void MainWindowTest::valueEditorMenuSpeaksDanish() {
  QFETCH(QByteArray, key);
  PutSetupFile(CompleteFile());
  StartWindow();
  Load();
  ClickCell(RowOf(key.constData()), GridColumn::Value);
  testing::PressKey(Qt::Key_F2);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  QVERIFY(editor != nullptr);

  const QPoint point = editor->rect().center();
  // The event goes straight to the editor, with the point both in its own coordinates and on the
  // screen, where the menu opens.
  QContextMenuEvent rightClick(QContextMenuEvent::Mouse, point, editor->mapToGlobal(point));
  QApplication::sendEvent(editor, &rightClick);
  QMenu* menu = nullptr;
  // The menu is a popup and may take a moment to appear, so the test polls. The assignment inside
  // the condition keeps the pointer from the try that succeeded.
  QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
  QStringList shown;
  // The text before the tab; the shortcut after it, where the system shows
  // shortcuts in menus, is the key's name.
  for (const QAction* action : menu->actions())
    shown << action->text().section(QLatin1Char('\t'), 0, 0);
  // Closed before the compares, so a failing one does not leave a popup open for the tests that
  // follow.
  menu->close();

  // Undo, Redo, Cut, Copy, Paste, Delete, Select All, with the separators.
  const QStringList danish =
      QString::fromUtf8("&Fortryd|&Omgør||K&lip|&Kopiér|&Sæt ind|Slet||Markér alt")
          .split(QLatin1Char('|'));
  // A separator has an empty text, and so has the piece between two bars side by side. The compare
  // thus checks the grouping as well as the words.
  QCOMPARE(shown, danish);
  QVERIFY(Grid()->IsEditing());
}

void MainWindowTest::errorOfACommandShowsTheErrorBoxAndTheProgramGoesOn() {
  PutSetupFile(CompleteFile());
  StartWindow();
  Load();
  // The text is accepted and stored as the row is left; only the save, which needs a number, fails
  // on it.
  ClickCell(RowOf("delay_msek"), GridColumn::Value);
  testing::TypeText(QStringLiteral("abc"));
  testing::PressKey(Qt::Key_Return);

  QCOMPARE(Click("saveButton"),
           (std::vector<Shown>{{Kind::Question, kSaveQuestion},
                               {Kind::Error, "'abc' is not a valid integer value"}}));
  QCOMPARE(testing::FileBytes(SetupFile()), QByteArray::fromStdString(CompleteFile()));

  // The program is still usable after the error: a new load runs as usual and replaces the bad
  // value with the file's 300.
  Load();
  QCOMPARE(Value("delay_msek"), QStringLiteral("300"));
}

void MainWindowTest::storeFailureAtStartShowsTheErrorAndTheWindowOpens_data() {
  QTest::addColumn<QString>("damage");
  // The error box's first line, with %1 for what the row names in it; the
  // store adds SQLite's words below it.
  QTest::addColumn<QString>("expected");
  QTest::addColumn<QString>("named");
  // A damaged table is replaced by an empty one, so the commands work.
  QTest::addColumn<bool>("commandsWork");
  // The messages are UTF-8 char strings, while the column holds QString; the conversion keeps the
  // Danish letters.
  const auto text = [](const char* utf8) { return QString::fromUtf8(utf8); };
  QTest::newRow("table file is a folder")
      << QStringLiteral("folder") << text(kTableFailedMessage) << QStringLiteral("table") << false;
  QTest::newRow("table file is not a database")
      << QStringLiteral("garbage") << text(kDamagedTableReplacedMessage) << QStringLiteral("table")
      << true;
  QTest::newRow("program folder is missing")
      << QStringLiteral("missing") << text(kFolderMissingMessage) << QStringLiteral("folder")
      << false;
  QTest::newRow("program folder cannot be written")
      << QStringLiteral("read-only") << text(kFolderNotWritableMessage) << QStringLiteral("folder")
      << false;
}

void MainWindowTest::storeFailureAtStartShowsTheErrorAndTheWindowOpens() {
  QFETCH(QString, damage);
  QFETCH(QString, expected);
  QFETCH(QString, named);
  QFETCH(bool, commandsWork);
  std::filesystem::path folder = Folder();
  // Worked out before folder may be changed below, so it stays the table's path in the scratch
  // folder itself.
  const auto table = folder / "PELRAX_JSON.sqlite";
  if (damage == QLatin1String("folder")) {
    // A folder with the table's name stands where SQLite would open its file, so the table can be
    // neither opened nor created.
    std::filesystem::create_directory(table);
  } else if (damage == QLatin1String("garbage")) {
    // Bytes that do not begin with the header of a SQLite database, so the file is found but not
    // accepted as one.
    std::ofstream(table, std::ios::binary) << std::string(4096, 'x');
  } else if (damage == QLatin1String("missing")) {
    // From here on folder names a subfolder that was never made, and the window is started on
    // that.
    folder /= "missing";
  } else {
#ifdef _WIN32
    QSKIP("folder permissions are POSIX mode bits here");
#endif
    // Replaces the folder's mode by read and search for the owner, without write: the path can be
    // entered, but no table file can be made in it.
    std::filesystem::permissions(
        folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  }

  {
    // Root writes into any folder: the start runs as an unprivileged user.
    const bool asOtherUser = damage == QLatin1String("read-only");
    // Lasts only to the end of this block, so the change of user covers the start of the window
    // and not the steps after it.
    testing::UnprivilegedUser user(asOtherUser);
    // If the user could not be changed, the read-only row fails here instead of going on with a
    // start that may be able to write after all.
    QVERIFY(!asOtherUser || user.Active());
    StartWindow(folder);
  }
  // The error shows once the window is up.
  QTRY_COMPARE(dialogs_->Errors().size(), std::size_t{1});
  // The error is the only dialog: the start asks nothing and reports the failure just once.
  QCOMPARE(dialogs_->AllShown().size(), std::size_t{1});
  const QString error = QString::fromStdString(dialogs_->Errors()[0]);
  // The path that takes the place of %1: the table file for the first two rows, the folder the
  // window was started on for the others.
  const std::string first = PathText(named == QLatin1String("table") ? table : folder);
  // Only the first line is compared, as the lines below it carry SQLite's own words. The same
  // three values are offered to each message, which uses those it has places for.
  QCOMPARE(error.section(QLatin1Char('\n'), 0, 0),
           QString::fromStdString(FillIn(
               expected.toStdString(),
               {first, PathText(Folder() / "PELRAX_JSON.sqlite.beskadiget"), kLoadButtonText})));
  QVERIFY(window_->isVisible());
  QCOMPARE(Model()->rowCount(), 0);

  PutSetupFile(CompleteFile());
  if (commandsWork) {
    Load();
    QCOMPARE(Model()->rowCount(), kCatalogueRows);
    return;
  }
  // Without a table the load still asks its question; after Yes comes the error that the table is
  // closed, and the grid stays empty.
  QCOMPARE(Click("loadButton"), (std::vector<Shown>{{Kind::Question, kLoadQuestion},
                                                    {Kind::Error, kTableClosedMessage}}));
  QCOMPARE(Model()->rowCount(), 0);
}

void MainWindowTest::exitAsksNothingWritesNothingAndKeepsTheTable() {
  PutSetupFile(CompleteFile());
  StartWindow();
  Load();
  ClickCell(RowOf("firmanavn"), GridColumn::Value);
  testing::TypeText(QStringLiteral("Ny Butik ApS"));
  // Leaving the row stores the edit in the table, not in the setup file. That difference is what
  // the rest of the test checks.
  testing::PressKey(Qt::Key_Return);

  dialogs_->Clear();
  QTest::mouseClick(Button("exitButton"), Qt::LeftButton);
  QTRY_VERIFY(!window_->isVisible());
  QVERIFY(dialogs_->AllShown().empty());
  // The file is untouched although the table holds an unsaved edit, and the exit did not mention
  // it.
  QCOMPARE(testing::FileBytes(SetupFile()), QByteArray::fromStdString(CompleteFile()));

  tester_.reset();
  window_.reset();
  StartWindow();
  // No load has been run in this window: the rows and the edited name come from the table the
  // first window left behind.
  QCOMPARE(Model()->rowCount(), kCatalogueRows);
  QCOMPARE(Value("firmanavn"), QStringLiteral("Ny Butik ApS"));
}

void MainWindowTest::emptyGridSaysHowToFillIt_data() {
  QTest::addColumn<bool>("fileThere");
  QTest::newRow("setup file beside the program") << true;
  QTest::newRow("no setup file") << false;
}

// At a first start the grid's area says what to do, also to a screen
// reader, and asks nothing; the rows of a load take its place.
void MainWindowTest::emptyGridSaysHowToFillIt() {
  QFETCH(bool, fileThere);
  if (fileThere) PutSetupFile(CompleteFile());
  StartWindow();
  // The text depends on whether a setup file was there at the start; both versions name the load
  // button.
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
  // heightForWidth is the height the wrapped text needs at this width, so no line of it is cut
  // off.
  QVERIFY(line->height() >= line->heightForWidth(line->width()));
  QVERIFY(dialogs_->AllShown().empty());

  if (!fileThere) {
    dialogs_->SetAnswers({}, true);
    // The file arrives while the window is open, and the load finds it without a new start.
    PutSetupFile(CompleteFile());
  }
  Load();
  QVERIFY(!Grid()->ShowsEmptyGridText());
  QCOMPARE(grid->text(QAccessible::Description), QString());
}

void MainWindowTest::rowsThatDifferFromTheFileAreMarked_data() {
  QTest::addColumn<QString>("steps");
  QTest::addColumn<QStringList>("marked");
  // The first marked row's description, UTF-8; empty for none.
  QTest::addColumn<QString>("said");
  // The sentence expected for a marked row, built from the value the file has and the save
  // button's caption.
  const auto fileHas = [](const std::string& value) {
    return QString::fromStdString(FillIn(kNotSavedFileHasText, {value, kSaveButtonText}));
  };
  const QStringList none;
  // steps is a list of words separated by spaces, carried out from left to right; marked holds the
  // keys that must then be marked.
  QTest::newRow("after a load") << QStringLiteral("load") << none << QString();
  QTest::newRow("an edit") << QStringLiteral("load edit") << QStringList{"firmanavn"}
                           << fileHas(kCompanyName);
  QTest::newRow("Escape back to the file's value")
      << QStringLiteral("load typing escape") << none << QString();
  QTest::newRow("Ctrl+Z back to the file's value")
      << QStringLiteral("load typing undo") << none << QString();
  QTest::newRow("a save") << QStringLiteral("load edit save") << none << QString();
  QTest::newRow("a start with an edit never saved")
      << QStringLiteral("load edit restart") << QStringList{"firmanavn"} << fileHas(kCompanyName);
  // With the file gone there is nothing to compare the rows with, so the edited row is not marked.
  QTest::newRow("a start with no setup file")
      << QStringLiteral("load edit delete restart") << none << QString();
  // The description speaks of the file's value by its eight stars; a marked password must not give
  // away the old one.
  QTest::newRow("a changed password, masked")
      << QStringLiteral("load password") << QStringList{"password"} << fileHas(std::string(8, '*'));
  QTest::newRow("a key the file lacks")
      << QStringLiteral("lacking load") << QStringList{"zul_ecrid"}
      << QString::fromStdString(FillIn(kNotSavedFileLacksText, {"zul_ecrid", kSaveButtonText}));
}

// The indicator column marks the rows whose values are not what the setup
// file holds, as this program last read or wrote it; the tooltip and the
// screen reader say what the file has. A note row is never marked.
void MainWindowTest::rowsThatDifferFromTheFileAreMarked() {
  QFETCH(QString, steps);
  QFETCH(QStringList, marked);
  QFETCH(QString, said);
  std::string file = CompleteFile();
  if (steps.startsWith(QLatin1String("lacking"))) {
    // Removes the line of this key with its line break: the count runs from the key to two bytes
    // past the start of the next \r\n. The rest of the file stays as it is.
    const std::size_t at = file.find("\"zul_ecrid\"");
    QVERIFY(at != std::string::npos);
    file.erase(at, file.find("\r\n", at) + 2 - at);
  }
  PutSetupFile(file);
  StartWindow();
  // Each word matches at most one of the ifs below, so the order of the steps is the order in the
  // string and not the order of the ifs.
  for (const QString& step : steps.split(QLatin1Char(' '))) {
    if (step == QLatin1String("load")) Load();
    if (step == QLatin1String("edit")) Edit("firmanavn", QStringLiteral("Ny Butik ApS"));
    if (step == QLatin1String("password")) Edit("password", QStringLiteral("nyt"));
    if (step == QLatin1String("typing")) {
      ClickCell(RowOf("firmanavn"), GridColumn::Value);
      testing::TypeText(QStringLiteral("abc"));
      QVERIFY(Grid()->IsEditing());
    }
    if (step == QLatin1String("escape")) testing::PressKey(Qt::Key_Escape);
    if (step == QLatin1String("undo")) {
      // Ctrl+Z puts the old text back in the open editor; Enter then leaves the row, and storing
      // the same value must not mark it.
      testing::PressKey(Qt::Key_Z, Qt::ControlModifier);
      testing::PressKey(Qt::Key_Return);
    }
    if (step == QLatin1String("save")) Save();
    if (step == QLatin1String("delete")) std::filesystem::remove(SetupFile());
    if (step == QLatin1String("restart")) Restart();
  }
  // Rows that differ from the file are shown by their marks alone: a start with unsaved edits puts
  // up no dialog.
  if (steps.endsWith(QLatin1String("restart"))) QVERIFY(dialogs_->AllShown().empty());

  QCOMPARE(MarkedKeys(), marked);
  for (int row = 0; row < Model()->rowCount(); ++row) {
    // Unmarked rows are checked too: their header must have an empty tooltip.
    const bool isMarked = marked.contains(Model()->index(row, 0).data().toString());
    const QString expected = isMarked ? said : QString();
    const QString tip = Model()->headerData(row, Qt::Vertical, Qt::ToolTipRole).toString();
    QCOMPARE(tip, expected);
    for (const GridColumn column : {GridColumn::Key, GridColumn::Value}) {
      const QModelIndex cell = Model()->index(row, static_cast<int>(column));
      // A cell's description and tooltip can hold several lines, for instance a reason for a red
      // value as well. The sentence is looked for as one whole line among them, and only marked
      // rows need it; the header check above covers the others.
      const QStringList description =
          cell.data(Qt::AccessibleDescriptionRole).toString().split(QLatin1Char('\n'));
      const QStringList tooltip = cell.data(Qt::ToolTipRole).toString().split(QLatin1Char('\n'));
      QCOMPARE(description.contains(said) && isMarked, isMarked);
      QCOMPARE(tooltip.contains(said) && isMarked, isMarked);
    }
  }
}

void MainWindowTest::saveAsksBeforeItWritesOverAChangeMadeElsewhere_data() {
  QTest::addColumn<QString>("change");
  QTest::addColumn<bool>("answerYes");
  QTest::addColumn<bool>("asked");
  // asked says whether the second question must come; answerYes is the answer to it and has no
  // effect where it is not asked.
  QTest::newRow("changed since the load, Yes writes") << QStringLiteral("changed") << true << true;
  QTest::newRow("changed since the load, No keeps it")
      << QStringLiteral("changed") << false << true;
  QTest::newRow("changed since the start, no load")
      << QStringLiteral("changed at start") << false << true;
  QTest::newRow("unchanged") << QStringLiteral("none") << false << false;
  QTest::newRow("changed back to the same bytes")
      << QStringLiteral("changed back") << false << false;
  QTest::newRow("changed since the last save")
      << QStringLiteral("saved then changed") << false << true;
  QTest::newRow("unchanged since the last save") << QStringLiteral("saved") << false << false;
  QTest::newRow("deleted since the load") << QStringLiteral("deleted") << false << false;
}

// When the setup file's bytes are no longer those this program last read
// or wrote, Yes to the save question is followed by a second one; its No
// leaves the other program's file byte for byte.
void MainWindowTest::saveAsksBeforeItWritesOverAChangeMadeElsewhere() {
  QFETCH(QString, change);
  QFETCH(bool, answerYes);
  QFETCH(bool, asked);
  PutSetupFile(CompleteFile());
  StartWindow();
  Load();
  // The names in change are matched by their beginnings and ends. "saved then changed" saves first
  // and then changes the file; "changed back" writes the other file and then the original over it,
  // so the bytes end up the same although the file was written twice.
  if (change == QLatin1String("changed at start")) Restart();
  if (change.startsWith(QLatin1String("saved"))) Save();
  const std::string elsewhere = CompleteFileWithNewCompany();
  if (change.startsWith(QLatin1String("changed")) || change.endsWith(QLatin1String("changed"))) {
    PutSetupFile(elsewhere);
  }
  if (change == QLatin1String("changed back")) PutSetupFile(CompleteFile());
  if (change == QLatin1String("deleted")) std::filesystem::remove(SetupFile());
  // Taken after the outside change, so it holds the other program's bytes, which a No must
  // preserve.
  const QByteArray before = testing::FileBytes(SetupFile());
  // Gives the save something of its own to write: the number is later looked for in the file, or
  // in the grid if the save was called off.
  Edit("cvr_nummer", QStringLiteral("87654321"));

  // The first answer is for the save question, the second for the one about the changed file.
  // Anything asked beyond these gets No.
  dialogs_->SetAnswers({true, answerYes}, false);
  const std::vector<Shown> shown = Click("saveButton");

  std::vector<Shown> expected{{Kind::Question, kSaveQuestion}};
  // A separate kind, because the question has No as its default, where the save question has Yes.
  if (asked) expected.push_back({Kind::QuestionNoByDefault, kSetupFileChangedQuestion});
  if (change == QLatin1String("deleted")) {
    // Nothing of another program to keep: the save meets the missing file
    // as it always does.
    QCOMPARE(shown.size(), std::size_t{2});
    QCOMPARE(shown[1].kind, Kind::Error);
    QVERIFY(!std::filesystem::exists(SetupFile()));
    return;
  }
  // The saved message comes only if the file was written: when no second question was needed, or
  // when it was answered Yes.
  if (!asked || answerYes) expected.push_back({Kind::Notice, kSavedMessage});
  QCOMPARE(shown, expected);
  if (asked && !answerYes) {
    QCOMPARE(testing::FileBytes(SetupFile()), before);
    // Nothing else changed either: the edit stays, still marked.
    QCOMPARE(Value("cvr_nummer"), QStringLiteral("87654321"));
    QVERIFY(MarkedKeys().contains(QStringLiteral("cvr_nummer")));
    return;
  }
  QVERIFY(testing::FileBytes(SetupFile()).contains("87654321"));
  // After a save the file holds the grid's values, so no row is marked, the edited one included.
  QCOMPARE(MarkedKeys(), QStringList());
}

void MainWindowTest::changedFileQuestionIsDanishWithNoAsDefault() {
  PutSetupFile(CompleteFile());
  StartWindowWithMessageBoxes();
  Load();
  PutSetupFile(CompleteFileWithNewCompany());
  // Kept for the last check: these are the other program's bytes, and the Nej must leave them as
  // they are.
  const QByteArray before = testing::FileBytes(SetupFile());
  // Enter on the second question answers its default.
  QList<SeenDialog> seen =
      RunCommand("saveButton", {kYes, Answer::Click(QString::fromUtf8(kNoButtonText))});
  QCOMPARE(seen.size(), 2);
  QCOMPARE(seen[1].title, QString::fromUtf8(kConfirmCaption));
  QCOMPARE(seen[1].text, QString::fromUtf8(kSetupFileChangedQuestion));
  QCOMPARE(seen[1].icon, QMessageBox::Question);
  QCOMPARE(seen[1].buttons,
           QStringList({QString::fromUtf8(kYesButtonText), QString::fromUtf8(kNoButtonText)}));
  QCOMPARE(seen[1].defaultButton, QString::fromUtf8(kNoButtonText));
  // The two questions differ in their default: Ja for the save itself, Nej for writing over
  // another program's change.
  QCOMPARE(seen[0].defaultButton, QString::fromUtf8(kYesButtonText));
  QCOMPARE(testing::FileBytes(SetupFile()), before);
}

}  // namespace pelrax

// Makes main with the application object and runs the class's private slots. The class is declared
// in a .cpp file, so the moc output has to be included below it for Q_OBJECT to link.
QTEST_MAIN(pelrax::MainWindowTest)
#include "main_window_test.moc"
