// The rows that differ from the setup file, and the question before a save
// writes over a file that another program changed.
#include <QMessageBox>
#include <filesystem>
#include <optional>
#include <vector>

#include "main_window_fixture.h"
#include "setupfile/setup_file_content.h"
#include "text/fill_in.h"

namespace pelrax {

class MainWindowFileChangesTest : public MainWindowFixture {
  Q_OBJECT

 private slots:
  void rowsThatDifferFromTheFileAreMarked_data();
  void rowsThatDifferFromTheFileAreMarked();
  void saveAsksBeforeItWritesOverAChangeMadeElsewhere_data();
  void saveAsksBeforeItWritesOverAChangeMadeElsewhere();
  void changedFileQuestionIsDanishWithNoAsDefault();
  void aValueTheReadingChangedStaysRedUntilTypedAgain();
  void theSavedMessageShowsOverTheGridAsSaved();
};

void MainWindowFileChangesTest::rowsThatDifferFromTheFileAreMarked_data() {
  QTest::addColumn<QString>("steps");
  QTest::addColumn<QStringList>("marked");
  // The first marked row's description, UTF-8; empty for none.
  QTest::addColumn<QString>("said");
  // Builds the expected text from the value the file holds, not the one typed: after firmanavn
  // becomes "Ny Butik ApS", the description still names kCompanyName.
  const auto fileHas = [](const std::string& value) {
    return QString::fromStdString(FillIn(kNotSavedFileHasText, {value, kSaveButtonText}));
  };
  const QStringList none;
  QTest::newRow("after a load") << QStringLiteral("load") << none << QString();
  QTest::newRow("an edit") << QStringLiteral("load edit") << QStringList{"firmanavn"}
                           << fileHas(kCompanyName);
  QTest::newRow("Escape back to the file's value")
      << QStringLiteral("load typing escape") << none << QString();
  QTest::newRow("Ctrl+Z back to the file's value")
      << QStringLiteral("load typing undo") << none << QString();
  QTest::newRow("a save") << QStringLiteral("load edit save") << none << QString();
  // The edit outlives the window although the setup file never received it, so the new window must
  // find the difference again by itself.
  QTest::newRow("a start with an edit never saved")
      << QStringLiteral("load edit restart") << QStringList{"firmanavn"} << fileHas(kCompanyName);
  // With no file to compare with, the same surviving edit is not marked.
  QTest::newRow("a start with no setup file")
      << QStringLiteral("load edit delete restart") << none << QString();
  // The file's password is expected as eight asterisks, so the tooltip and the screen reader do
  // not give it away.
  QTest::newRow("a changed password, masked")
      << QStringLiteral("load password") << QStringList{"password"} << fileHas(std::string(8, '*'));
  QTest::newRow("a key the file lacks")
      << QStringLiteral("lacking load") << QStringList{"zul_ecrid"}
      << QString::fromStdString(FillIn(kNotSavedFileLacksText, {"zul_ecrid", kSaveButtonText}));
}

// The indicator column marks the rows whose values are not what the setup
// file holds, as this program last read or wrote it; the tooltip and the
// screen reader say what the file has. A note row is never marked.
void MainWindowFileChangesTest::rowsThatDifferFromTheFileAreMarked() {
  QFETCH(QString, steps);
  QFETCH(QStringList, marked);
  QFETCH(QString, said);
  std::string file = CompleteFile();
  // "lacking" is handled here because the key must be gone before the window starts; the loop
  // below has no branch for it.
  if (steps.startsWith(QLatin1String("lacking"))) {
    const std::size_t at = file.find("\"zul_ecrid\"");
    QVERIFY(at != std::string::npos);
    // Erases from the key's opening quote through the line's CR LF; the 2 counts those two
    // characters.
    file.erase(at, file.find("\r\n", at) + 2 - at);
  }
  PutSetupFile(file);
  StartWindow();
  for (const QString& step : steps.split(QLatin1Char(' '))) {
    if (step == QLatin1String("load")) Load();
    if (step == QLatin1String("edit")) Edit("firmanavn", QStringLiteral("Ny Butik ApS"));
    if (step == QLatin1String("password")) Edit("password", QStringLiteral("nyt"));
    if (step == QLatin1String("typing")) {
      ClickCell(RowOf("firmanavn"), GridColumn::Value);
      testing::TypeText(QStringLiteral("abc"));
      // Proves that typing opened the editor. Without this check, the Escape and Ctrl+Z rows would
      // pass even if no edit had begun.
      QVERIFY(Grid()->IsEditing());
    }
    if (step == QLatin1String("escape")) testing::PressKey(Qt::Key_Escape);
    if (step == QLatin1String("undo")) {
      // The undo works on the text in the open editor, and Return then leaves the row with the
      // file's value back in place.
      testing::PressKey(Qt::Key_Z, Qt::ControlModifier);
      testing::PressKey(Qt::Key_Return);
    }
    if (step == QLatin1String("save")) Save();
    if (step == QLatin1String("delete")) std::filesystem::remove(SetupFile());
    if (step == QLatin1String("restart")) Restart();
  }
  // Restart clears the recorded dialogs before it opens the new window, so an empty list means
  // that the start itself showed nothing.
  if (steps.endsWith(QLatin1String("restart"))) QVERIFY(dialogs_->AllShown().empty());

  QCOMPARE(MarkedKeys(), marked);
  for (int row = 0; row < Model()->rowCount(); ++row) {
    const bool isMarked = marked.contains(Model()->index(row, 0).data().toString());
    const QString expected = isMarked ? said : QString();
    const QString tip = Model()->headerData(row, Qt::Vertical, Qt::ToolTipRole).toString();
    QCOMPARE(tip, expected);
    for (const GridColumn column : {GridColumn::Key, GridColumn::Value}) {
      const QModelIndex cell = Model()->index(row, static_cast<int>(column));
      const QStringList description =
          cell.data(Qt::AccessibleDescriptionRole).toString().split(QLatin1Char('\n'));
      const QStringList tooltip = cell.data(Qt::ToolTipRole).toString().split(QLatin1Char('\n'));
      // The description may hold other lines too, so a marked row needs the text as one whole
      // line. Splitting an empty description gives one empty string, which would match an empty
      // expected text; "&& isMarked" keeps that from counting on unmarked rows.
      QCOMPARE(description.contains(said) && isMarked, isMarked);
      QCOMPARE(tooltip.contains(said) && isMarked, isMarked);
    }
  }
}

void MainWindowFileChangesTest::saveAsksBeforeItWritesOverAChangeMadeElsewhere_data() {
  QTest::addColumn<QString>("change");
  QTest::addColumn<bool>("answerYes");
  QTest::addColumn<bool>("asked");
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
void MainWindowFileChangesTest::saveAsksBeforeItWritesOverAChangeMadeElsewhere() {
  QFETCH(QString, change);
  QFETCH(bool, answerYes);
  QFETCH(bool, asked);
  PutSetupFile(CompleteFile());
  StartWindow();
  Load();
  // Restarting after the load leaves a window that has loaded nothing itself, so the comparison
  // must rest on what it read at its start.
  if (change == QLatin1String("changed at start")) Restart();
  // Saving before the outside write makes the program's own output the bytes to compare with,
  // instead of the loaded ones.
  if (change.startsWith(QLatin1String("saved"))) Save();
  const std::string elsewhere = CompleteFileWithNewCompany();
  // Matches "changed", "changed at start" and "changed back" by their start and "saved then
  // changed" by its end; "none", "saved" and "deleted" pass by.
  if (change.startsWith(QLatin1String("changed")) || change.endsWith(QLatin1String("changed"))) {
    PutSetupFile(elsewhere);
  }
  // A second write restores the loaded content, so a file that was rewritten but holds equal bytes
  // must not raise the question.
  if (change == QLatin1String("changed back")) PutSetupFile(CompleteFile());
  if (change == QLatin1String("deleted")) std::filesystem::remove(SetupFile());
  const QByteArray before = testing::FileBytes(SetupFile());
  // Edits another key than firmanavn, which the outside change touches, so the two changes can be
  // told apart.
  Edit("cvr_nummer", QStringLiteral("87654321"));

  // The first answer is for the save question, the second for the overwrite question, if it comes.
  dialogs_->SetAnswers({true, answerYes}, false);
  const std::vector<Shown> shown = Click("saveButton");

  std::vector<Shown> expected{{Kind::Question, kSaveQuestion}};
  if (asked) expected.push_back({Kind::QuestionNoByDefault, kSetupFileChangedQuestion});
  if (change == QLatin1String("deleted")) {
    // Nothing of another program to keep: the save meets the missing file
    // as it always does.
    QCOMPARE(shown.size(), std::size_t{2});
    QCOMPARE(shown[1].kind, Kind::Error);
    QVERIFY(!std::filesystem::exists(SetupFile()));
    return;
  }
  // The saved message follows only a completed write: three dialogs for changed with Yes, two for
  // changed with No or for unchanged.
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
  // After the write the file holds the window's values, so the edited row loses its mark.
  QCOMPARE(MarkedKeys(), QStringList());
}

void MainWindowFileChangesTest::changedFileQuestionIsDanishWithNoAsDefault() {
  PutSetupFile(CompleteFile());
  StartWindowWithMessageBoxes();
  Load();
  PutSetupFile(CompleteFileWithNewCompany());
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
  QCOMPARE(seen[0].defaultButton, QString::fromUtf8(kYesButtonText));
  QCOMPARE(testing::FileBytes(SetupFile()), before);
  // Each question's details, behind its Danish button: what Gem would write
  // over the file as it is now, and what each side changed.
  const std::string otherCompany = "Ny Butik ApS";
  QCOMPARE(seen[0].detailsButton, QString::fromUtf8(kShowDetailsButtonText));
  QCOMPARE(
      seen[0].detailedText,
      QString::fromStdString(std::string(kSaveChangesHeading) + "\n" +
                             FillIn(kValueChangedText, {"firmanavn", otherCompany, kCompanyName})));
  QCOMPARE(seen[1].detailsButton, QString::fromUtf8(kShowDetailsButtonText));
  QCOMPARE(
      seen[1].detailedText,
      QString::fromStdString(std::string(kOtherProgramChangesHeading) + "\n" +
                             FillIn(kValueChangedText, {"firmanavn", kCompanyName, otherCompany}) +
                             "\n\n" + kTableChangesHeading + "\n" + kNoChangesLine + "\n\n" +
                             kChangedInBothHeading + "\n" + kNoChangesLine));
}

// A value the reading changed (" Kasse 1" loads as "Kasse 1") is red, and
// Gem writes nothing, however often; the same value typed in the grid is the
// user's, and Gem saves it.
void MainWindowFileChangesTest::aValueTheReadingChangedStaysRedUntilTypedAgain() {
  const std::string file = testing::WithEntries(CompleteFile(), {{"zul_ecrid", "\" Kasse 1\""}});
  PutSetupFile(file);
  StartWindow();
  Load();
  const std::vector<Shown> refused{{Kind::Question, kSaveQuestion},
                                   {Kind::Notice, kInvalidRowsMessage}};
  QCOMPARE(Click("saveButton"), refused);
  QCOMPARE(Click("saveButton"), refused);
  QCOMPARE(testing::FileBytes(SetupFile()), QByteArray::fromStdString(file));
  QCOMPARE(Value("zul_ecrid"), QStringLiteral("Kasse 1"));

  Edit("zul_ecrid", QStringLiteral("Kasse 1"));
  Save();
  // The window's stamp is the clock's.
  QVERIFY(SameContentStampAside(testing::FileBytes(SetupFile()).toStdString(), CompleteFile()));
}

// "udlæst" speaks of the grid behind it: the rows saved carry no mark there.
void MainWindowFileChangesTest::theSavedMessageShowsOverTheGridAsSaved() {
  PutSetupFile(CompleteFile());
  StartWindow();
  Load();
  Edit("firmanavn", QStringLiteral("Ny Butik ApS"));
  QCOMPARE(MarkedKeys(), QStringList{"firmanavn"});
  std::optional<QStringList> markedBehindTheMessage;
  dialogs_->WhileShown([&](const testing::RecordingDialogs::Shown& shown) {
    if (shown.text == kSavedMessage) markedBehindTheMessage = MarkedKeys();
  });
  Save();
  QVERIFY(markedBehindTheMessage);
  QCOMPARE(*markedBehindTheMessage, QStringList());
}

}  // namespace pelrax

// The Q_OBJECT class is declared in a .cpp, so its moc output has to be included after it.
QTEST_MAIN(pelrax::MainWindowFileChangesTest)
#include "main_window_file_changes_test.moc"
