// The history button and its dialog: the setups that saves replaced, newest
// first, each with what its replacing save changed; "Hent ind" puts one
// into the grid as edits not yet saved, and Gem then writes it. Also the
// details under the save's questions. The dialog is driven by keys sent to
// the widget with the keyboard focus, as a person drives it.
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "commands/commands.h"
#include "history/setup_history.h"
#include "main_window_fixture.h"
#include "platform/who_saves.h"
#include "text/fill_in.h"
#include "ui/history_dialog.h"

namespace pelrax {

class MainWindowHistoryTest : public MainWindowFixture {
  Q_OBJECT

 private slots:
  void eachSaveThatChangesTheSetupIsListedNewestFirst();
  void anEmptyHistorySaysSoAndTakesNothing();
  void takeInThenGemWritesTheEarlierSetup_data();
  void takeInThenGemWritesTheEarlierSetup();
  void aSetupTheReadingWouldChangeIsNotTakenIn();
  void saveQuestionSaysWhatGemChanges_data();
  void saveQuestionSaysWhatGemChanges();
  void changedFileQuestionListsWhatEachSideChanged();

 private:
  static inline const std::string kNewCompany = "Ny Butik ApS";
  static inline const std::string kNewCvr = "87654321";
  static inline const std::string kOldCvr = "12345678";

  static std::string Changed(const std::string& key, const std::string& before,
                             const std::string& after) {
    return FillIn(kValueChangedText, {key, before, after});
  }

  // A load of the complete file, then two saves: firmanavn, then
  // cvr_nummer changed. The history then holds the file as loaded and the
  // file as the first save wrote it.
  void LoadAndSaveTwice() {
    PutSetupFile(CompleteFile());
    StartWindow();
    Load();
    Edit("firmanavn", QString::fromStdString(kNewCompany));
    Save();
    Edit("cvr_nummer", QString::fromStdString(kNewCvr));
    Save();
    dialogs_->Clear();
  }

  // Clicks Historik; the dialog that opens over the window, with the
  // keyboard.
  HistoryDialog* OpenHistory() {
    QTest::mouseClick(Button("historyButton"), Qt::LeftButton);
    HistoryDialog* dialog = nullptr;
    [&] {
      QTRY_VERIFY((dialog = qobject_cast<HistoryDialog*>(QApplication::activeModalWidget())));
      QTRY_COMPARE(QApplication::activeWindow(), dialog);
      QCOMPARE(dialog->windowTitle(), QString::fromUtf8(kHistoryDialogCaption));
    }();
    return dialog;
  }

  void WaitUntilClosed() { QTRY_VERIFY(QApplication::activeModalWidget() == nullptr); }

  // Each entry's text, and as a screen reader reads it, its name and
  // its description.
  static QStringList EntryTexts(HistoryDialog* dialog, int role) {
    QStringList texts;
    const auto* list = dialog->findChild<QListView*>(QStringLiteral("historyList"));
    if (list == nullptr) return texts;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
      texts << list->model()->index(row, 0).data(role).toString();
    }
    return texts;
  }
};

void MainWindowHistoryTest::eachSaveThatChangesTheSetupIsListedNewestFirst() {
  LoadAndSaveTwice();
  const QByteArray before = testing::FileBytes(SetupFile());
  const std::vector<Generation> kept = ListGenerations(SetupFile());
  QCOMPARE(kept.size(), std::size_t{2});

  HistoryDialog* dialog = OpenHistory();
  QVERIFY(dialog != nullptr);
  const QStringList shown = EntryTexts(dialog, Qt::DisplayRole);
  // The newest first: the setup that the second save replaced, with what
  // that save changed; then the file as loaded, with the first save's change.
  const std::string changes[] = {Changed("cvr_nummer", kOldCvr, kNewCvr),
                                 Changed("firmanavn", kCompanyName, kNewCompany)};
  QCOMPARE(shown.size(), 2);
  for (int entry = 0; entry < 2; ++entry) {
    const std::string firstLine =
        FillIn(kHistoryEntryText,
               {std::to_string(entry + 1), kept[static_cast<std::size_t>(entry)].info.time,
                platform::CurrentUserName(), platform::MachineName(), kWindowProgramName});
    const QStringList lines = shown[entry].split(QLatin1Char('\n'));
    QCOMPARE(lines.first(), QString::fromStdString(firstLine));
    QCOMPARE(lines.mid(1).replaceInStrings(QRegularExpression(QStringLiteral("^ +")), QString()),
             QStringList({QString::fromUtf8(kHistoryChangesHeading),
                          QString::fromStdString(changes[entry])}));
  }
  // A screen reader reads the whole entry, changes and all.
  QCOMPARE(EntryTexts(dialog, Qt::AccessibleTextRole), shown);
  QCOMPARE(EntryTexts(dialog, Qt::AccessibleDescriptionRole), shown);

  // Escape closes it, and nothing has changed.
  testing::PressKey(Qt::Key_Escape);
  WaitUntilClosed();
  QCOMPARE(testing::FileBytes(SetupFile()), before);
  QCOMPARE(MarkedKeys(), QStringList());
  QCOMPARE(Value("cvr_nummer"), QString::fromStdString(kNewCvr));
  QVERIFY(dialogs_->AllShown().empty());
  // The keyboard is the grid's again.
  QTRY_COMPARE(QApplication::activeWindow(), window_.get());
}

void MainWindowHistoryTest::anEmptyHistorySaysSoAndTakesNothing() {
  PutSetupFile(CompleteFile());
  StartWindow();
  Load();
  dialogs_->Clear();
  HistoryDialog* dialog = OpenHistory();
  QVERIFY(dialog != nullptr);
  const auto* line = dialog->findChild<QLabel*>(QStringLiteral("noHistoryLine"));
  QVERIFY(line != nullptr);
  QCOMPARE(line->text(), QString::fromStdString(FillIn(kNoHistoryText, {kSaveButtonText})));
  QVERIFY(!dialog->findChild<QPushButton*>(QStringLiteral("takeInButton"))->isEnabled());
  // Return answers the default, Luk.
  testing::PressKey(Qt::Key_Return);
  WaitUntilClosed();
  QCOMPARE(testing::FileBytes(SetupFile()), QByteArray::fromStdString(CompleteFile()));
  QCOMPARE(MarkedKeys(), QStringList());
  QVERIFY(dialogs_->AllShown().empty());
}

void MainWindowHistoryTest::takeInThenGemWritesTheEarlierSetup_data() {
  QTest::addColumn<int>("downs");
  QTest::addColumn<QStringList>("marked");
  QTest::newRow("the newest, as the first save wrote it") << 0 << QStringList{"cvr_nummer"};
  QTest::newRow("the oldest, as loaded") << 1 << QStringList{"firmanavn", "cvr_nummer"};
}

// "Hent ind" puts the earlier setup's values into the grid as values typed
// and not yet saved: marked, their tooltips saying what the file holds, and
// the file untouched until Gem, which writes the earlier setup's bytes.
void MainWindowHistoryTest::takeInThenGemWritesTheEarlierSetup() {
  QFETCH(int, downs);
  QFETCH(QStringList, marked);
  LoadAndSaveTwice();
  const QByteArray before = testing::FileBytes(SetupFile());
  const std::filesystem::path chosen =
      ListGenerations(SetupFile())[static_cast<std::size_t>(downs)].file;
  const QByteArray earlier = testing::FileBytes(chosen);

  QVERIFY(OpenHistory() != nullptr);
  for (int down = 0; down < downs; ++down) testing::PressKey(Qt::Key_Down);
  // Return answers the default, Hent ind.
  testing::PressKey(Qt::Key_Return);
  WaitUntilClosed();

  QVERIFY(dialogs_->AllShown().empty());
  QCOMPARE(testing::FileBytes(SetupFile()), before);
  QCOMPARE(MarkedKeys(), marked);
  QCOMPARE(Value("cvr_nummer"), QString::fromStdString(kOldCvr));
  const QString tip =
      Model()->headerData(RowOf("cvr_nummer"), Qt::Vertical, Qt::ToolTipRole).toString();
  QCOMPARE(tip, QString::fromStdString(FillIn(kNotSavedFileHasText, {kNewCvr, kSaveButtonText})));
  for (const QString& key : marked) QVERIFY(Model()->Typed().Has(key.toStdString()));

  Save();
  CompareWithStampAside(testing::FileBytes(SetupFile()), earlier.toStdString());
  QCOMPARE(MarkedKeys(), QStringList());
}

void MainWindowHistoryTest::aSetupTheReadingWouldChangeIsNotTakenIn() {
  PutSetupFile(CompleteFile());
  StartWindow();
  Load();
  // An earlier setup, written by hand, whose zul_ecrid the reading changes
  // (" Kasse 1" loads as "Kasse 1"), beside a firmanavn of its own.
  const std::string earlier = testing::WithEntries(
      CompleteFile(), {{"zul_ecrid", "\" Kasse 1\""}, {"firmanavn", "\"Anden Butik\""}});
  GenerationInfo who;
  who.user = "tekniker";
  who.machine = "KASSE1";
  who.program = kConsoleProgramName;
  std::tm when{};
  when.tm_year = 127;
  when.tm_mday = 3;
  QVERIFY(KeepGeneration(SetupFile(), earlier, when, who).refusal == std::nullopt);
  dialogs_->Clear();

  QVERIFY(OpenHistory() != nullptr);
  testing::PressKey(Qt::Key_Return);
  WaitUntilClosed();

  QCOMPARE(dialogs_->AllShown().size(), std::size_t{1});
  const RecordingDialogs::Shown& notice = dialogs_->AllShown().front();
  QCOMPARE(notice.kind, Kind::Notice);
  const QStringList lines = QString::fromStdString(notice.text).split(QLatin1Char('\n'));
  QCOMPARE(lines.size(), 2);
  QCOMPARE(lines[0], QString::fromUtf8(kTakeInRefusedMessage));
  QVERIFY2(lines[1].contains(QStringLiteral(" Kasse 1")), qPrintable(lines[1]));
  // Nothing was taken, not even the value that could be.
  QCOMPARE(Value("firmanavn"), QString::fromStdString(kCompanyName));
  QCOMPARE(MarkedKeys(), QStringList());
  QCOMPARE(testing::FileBytes(SetupFile()), QByteArray::fromStdString(CompleteFile()));
}

void MainWindowHistoryTest::saveQuestionSaysWhatGemChanges_data() {
  QTest::addColumn<QString>("step");
  QTest::addColumn<QString>("details");
  const auto listed = [](const std::vector<std::string>& lines) {
    std::string text = kSaveChangesHeading;
    for (const std::string& line : lines) text += "\n" + line;
    return QString::fromStdString(text);
  };
  QTest::newRow("no edit") << QStringLiteral("none") << QString::fromUtf8(kSaveChangesNoneText);
  QTest::newRow("an edit") << QStringLiteral("edit")
                           << listed({Changed("firmanavn", kCompanyName, kNewCompany)});
  QTest::newRow("a value still being typed")
      << QStringLiteral("typing") << listed({Changed("cvr_nummer", kOldCvr, kNewCvr)});
  QTest::newRow("the password, its values unshown")
      << QStringLiteral("password") << listed({FillIn(kSecretChangedText, {"password"})});
  // The rule makes "j" the "J" that Gem writes.
  QTest::newRow("a value as its rule writes it")
      << QStringLiteral("rule") << listed({Changed("auto_login_reboot", "N", "J")});
  QTest::newRow("a setup file gone since the load")
      << QStringLiteral("gone") << QString::fromUtf8(kSaveChangesUnknownText);
}

// The save question keeps its text and gains details: what Gem would change
// in the setup file as it is now. No to it changes nothing.
void MainWindowHistoryTest::saveQuestionSaysWhatGemChanges() {
  QFETCH(QString, step);
  QFETCH(QString, details);
  PutSetupFile(CompleteFile());
  StartWindow();
  Load();
  if (step == QLatin1String("edit")) Edit("firmanavn", QString::fromStdString(kNewCompany));
  if (step == QLatin1String("password")) Edit("password", QStringLiteral("nyt"));
  if (step == QLatin1String("rule")) Edit("auto_login_reboot", QStringLiteral("j"));
  if (step == QLatin1String("typing")) {
    ClickCell(RowOf("cvr_nummer"), GridColumn::Value);
    testing::TypeText(QString::fromStdString(kNewCvr));
    QVERIFY(Grid()->IsEditing());
  }
  if (step == QLatin1String("gone")) std::filesystem::remove(SetupFile());
  const bool fileThere = std::filesystem::exists(SetupFile());
  const QByteArray before = testing::FileBytes(SetupFile());

  dialogs_->SetAnswers({false}, false);
  QCOMPARE(Click("saveButton"), (std::vector<Shown>{{Kind::Question, kSaveQuestion}}));
  QCOMPARE(dialogs_->AllDetails(), std::vector<std::string>{details.toStdString()});
  QCOMPARE(std::filesystem::exists(SetupFile()), fileThere);
  QCOMPARE(testing::FileBytes(SetupFile()), before);
}

// The second question's details: what the other program changed since the
// load, what the grid changes, and the keys both changed.
void MainWindowHistoryTest::changedFileQuestionListsWhatEachSideChanged() {
  PutSetupFile(CompleteFile());
  StartWindow();
  Load();
  PutSetupFile(CompleteFileWithNewCompany());
  Edit("firmanavn", QStringLiteral("Min Butik"));
  Edit("cvr_nummer", QString::fromStdString(kNewCvr));

  dialogs_->SetAnswers({true, false}, false);
  QCOMPARE(Click("saveButton"),
           (std::vector<Shown>{{Kind::Question, kSaveQuestion},
                               {Kind::QuestionNoByDefault, kSetupFileChangedQuestion}}));
  const std::vector<std::string> expected{
      std::string(kSaveChangesHeading) + "\n" + Changed("firmanavn", kNewCompany, "Min Butik") +
          "\n" + Changed("cvr_nummer", kOldCvr, kNewCvr),
      std::string(kOtherProgramChangesHeading) + "\n" +
          Changed("firmanavn", kCompanyName, kNewCompany) + "\n\n" + kTableChangesHeading + "\n" +
          Changed("firmanavn", kCompanyName, "Min Butik") + "\n" +
          Changed("cvr_nummer", kOldCvr, kNewCvr) + "\n\n" + kChangedInBothHeading + "\nfirmanavn"};
  QCOMPARE(dialogs_->AllDetails(), expected);
  QCOMPARE(testing::FileBytes(SetupFile()),
           QByteArray::fromStdString(CompleteFileWithNewCompany()));
}

}  // namespace pelrax

QTEST_MAIN(pelrax::MainWindowHistoryTest)
#include "main_window_history_test.moc"
