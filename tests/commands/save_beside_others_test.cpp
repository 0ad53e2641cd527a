// The window's save beside other programs that write the setup file: a
// change made between the questions and the save is asked about again,
// another save that holds the file stops this one with a true message, and
// a save that changes no setup leaves the backup with the last one that did.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "commands/commands.h"
#include "commands/grid_edit.h"
#include "platform/file_system.h"
#include "platform/save_lock.h"
#include "setupfile/setup_file.h"
#include "setupfile/setup_file_error.h"
#include "setupfile/setup_file_layout.h"
#include "store/field_database_setup.h"
#include "support/file_bytes.h"
#include "support/fixed_clock.h"
#include "support/recording_dialogs.h"
#include "support/scratch_folder.h"
#include "text/danish_texts.h"
#include "text/fill_in.h"

namespace pelrax {
namespace {

namespace fs = std::filesystem;
using testing::FixedClock;
using testing::ReadBytes;
using testing::RecordingDialogs;
using testing::WriteBytes;
using Kind = RecordingDialogs::Kind;

class SaveBesideOthersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OpenFieldDatabase(database, folder.path());
    WriteBytes(SetupFile(), Complete());
    RecordingDialogs yes = RecordingDialogs::AnsweringAll(true);
    RunLoadCommand(database, yes, state);
  }

  static std::string Complete() { return testing::GoldenFile("complete.json"); }
  fs::path SetupFile() const { return SetupFilePath(folder.path()); }
  fs::path Backup() const { return fs::path(SetupFile()) += ".bak"; }

  void Edit(const char* key, const char* value) {
    FieldRow row = *database.FindRow(key);
    row.value = value;
    StoreEditedValue(database, row);
  }

  testing::ScratchFolder folder;
  FieldDatabase database;
  CommandState state;
};

// Another program writes the file once before the save and again while its
// question is open: the second change is asked about too, and No keeps it.
TEST_F(SaveBesideOthersTest, AChangeWhileTheQuestionIsOpenIsAskedAboutAgain) {
  const std::string first = testing::WithEntries(Complete(), {{"delay_msek", "400"}});
  const std::string second = testing::WithEntries(Complete(), {{"delay_msek", "500"}});
  WriteBytes(SetupFile(), first);
  Edit("zul_ecrid", "Kasse 9");
  RecordingDialogs dialogs({true, true, false}, false);
  bool written = false;
  dialogs.WhileShown([&](const RecordingDialogs::Shown& shown) {
    if (shown.kind == Kind::QuestionNoByDefault && !written) {
      WriteBytes(SetupFile(), second);
      written = true;
    }
  });

  RunSaveCommand(database, dialogs, state, FixedClock());

  const std::vector<RecordingDialogs::Shown> expected{
      {Kind::Question, kSaveQuestion},
      {Kind::QuestionNoByDefault, kSetupFileChangedQuestion},
      {Kind::QuestionNoByDefault, kSetupFileChangedQuestion}};
  EXPECT_EQ(dialogs.AllShown(), expected);
  EXPECT_EQ(ReadBytes(SetupFile()), second);
  EXPECT_FALSE(fs::exists(Backup()));
}

// Yes to both questions writes over the change the user was shown.
TEST_F(SaveBesideOthersTest, YesToTheQuestionAgainWritesOverBoth) {
  WriteBytes(SetupFile(), testing::WithEntries(Complete(), {{"delay_msek", "400"}}));
  const std::string second = testing::WithEntries(Complete(), {{"delay_msek", "500"}});
  RecordingDialogs dialogs = RecordingDialogs::AnsweringAll(true);
  bool written = false;
  dialogs.WhileShown([&](const RecordingDialogs::Shown& shown) {
    if (shown.kind == Kind::QuestionNoByDefault && !written) {
      WriteBytes(SetupFile(), second);
      written = true;
    }
  });

  EXPECT_TRUE(RunSaveCommand(database, dialogs, state, FixedClock()));

  EXPECT_THAT(dialogs.Notices(), ::testing::ElementsAre(kSavedMessage));
  EXPECT_EQ(ReadBytes(SetupFile()), Complete());
  EXPECT_EQ(ReadBytes(Backup()), second);
}

TEST_F(SaveBesideOthersTest, AnotherSaveHoldingTheFileIsSaidAndNothingWritten) {
  Edit("zul_ecrid", "Kasse 9");
  const std::optional<platform::SaveLock> other = platform::SaveLock::Take(SetupFile());
  ASSERT_TRUE(other && other->Holds());
  RecordingDialogs dialogs = RecordingDialogs::AnsweringAll(true);

  RunSaveCommand(database, dialogs, state, FixedClock());

  EXPECT_THAT(dialogs.Notices(), ::testing::ElementsAre(kOtherSaveRunningMessage));
  EXPECT_EQ(ReadBytes(SetupFile()), Complete());
  EXPECT_FALSE(fs::exists(Backup()));
}

// Where nobody can be asked, a change made after the load stops the save.
TEST_F(SaveBesideOthersTest, AChangeNobodyCanBeAskedAboutWritesNothing) {
  const std::string changed = testing::WithEntries(Complete(), {{"delay_msek", "400"}});
  WriteBytes(SetupFile(), changed);
  Edit("zul_ecrid", "Kasse 9");

  SaveOptions options;
  const FixedClock clock;
  options.clock = &clock;
  const SaveOutcome outcome = SaveToSetupFile(database, state, options);

  EXPECT_EQ(outcome.result, SaveResult::kChangedDuringRun);
  EXPECT_EQ(ReadBytes(SetupFile()), changed);
  EXPECT_FALSE(fs::exists(Backup()));
}

// Gem writes every time, with a new stamp, but the backup keeps the setup
// from before the last save that changed one.
TEST_F(SaveBesideOthersTest, GemTwiceKeepsTheBackupOfTheSetupBefore) {
  Edit("delay_msek", "350");
  RecordingDialogs dialogs = RecordingDialogs::AnsweringAll(true);
  RunSaveCommand(database, dialogs, state, FixedClock());
  const std::string afterFirst = testing::WithEntries(Complete(), {{"delay_msek", "350"}});
  ASSERT_EQ(ReadBytes(SetupFile()), afterFirst);
  ASSERT_EQ(ReadBytes(Backup()), Complete());

  const FixedClock later(":", FixedClock::Moment(2027, 1, 3, 12, 0, 0));
  RunSaveCommand(database, dialogs, state, later);

  std::string restamped = afterFirst;
  const std::size_t stamp = restamped.find("\r\n\"notat\"") + 2;
  restamped.replace(stamp, restamped.find("\r\n", stamp) - stamp,
                    StampLine(later.LocalNow(), later.TimeSeparator()));
  EXPECT_EQ(ReadBytes(SetupFile()), restamped);
  EXPECT_EQ(ReadBytes(Backup()), Complete());
  EXPECT_THAT(dialogs.Notices(), ::testing::ElementsAre(kSavedMessage, kSavedMessage));
}

// The new file takes the setup file's place, and another program then puts
// a folder there for a moment, so that the save cannot read it back.
int MoveThenAFolderInThePlace(const fs::path& from, const fs::path& to) {
  const int error = platform::MoveOver(from, to);
  if (error == 0 && to.filename() == kSetupFileName) {
    fs::rename(to, fs::path(to) += ".borte");
    fs::create_directory(to);
  }
  return error;
}

// A save that wrote the file but could not read it back: once the file is
// back, the next save knows it as its own and asks nothing.
TEST_F(SaveBesideOthersTest, AFileNotReadBackIsKnownAsWhatTheSaveWrote) {
  Edit("zul_ecrid", "Kasse 9");
  SaveOptions options;
  const FixedClock clock;
  options.clock = &clock;
  options.calls.move = MoveThenAFolderInThePlace;
  EXPECT_THROW(SaveToSetupFile(database, state, options), SetupFileError);
  fs::remove_all(SetupFile());
  fs::rename(fs::path(SetupFile()) += ".borte", SetupFile());
  ASSERT_EQ(ReadBytes(SetupFile()),
            testing::WithEntries(Complete(), {{"zul_ecrid", "\"Kasse 9\""}}));

  RecordingDialogs dialogs = RecordingDialogs::AnsweringAll(true);
  RunSaveCommand(database, dialogs, state, clock);
  const std::vector<RecordingDialogs::Shown> expected{{Kind::Question, kSaveQuestion},
                                                      {Kind::Notice, kSavedMessage}};
  EXPECT_EQ(dialogs.AllShown(), expected);
}

// A file with keys that the program does not know: the load says so once,
// Gem writes the file without them, and the backup keeps them.
TEST_F(SaveBesideOthersTest, KeysTheProgramDoesNotKnowAreSaidAndKeptInTheBackup) {
  std::string withUnknown = Complete();
  withUnknown.insert(withUnknown.find("\r\n") + 2,
                     "\"printer_port\": \"COM3\",\r\n\"PRINTER_PORT\": \"COM4\",\r\n");
  WriteBytes(SetupFile(), withUnknown);
  RecordingDialogs dialogs = RecordingDialogs::AnsweringAll(true);
  // The box shows over the rows as validated: none left red by the fill.
  std::vector<std::string> redBehindTheBox;
  dialogs.WhileShown([&](const RecordingDialogs::Shown& shown) {
    if (shown.kind != Kind::Notice) return;
    for (const FieldRow& row : database.ReadRows()) {
      if (!row.IsValid()) redBehindTheBox.push_back(row.key);
    }
  });
  RunLoadCommand(database, dialogs, state);
  EXPECT_THAT(dialogs.Notices(), ::testing::ElementsAre(FillIn(kUnknownKeysMessage,
                                                               {"printer_port", kSaveButtonText})));
  EXPECT_EQ(redBehindTheBox, std::vector<std::string>{});

  dialogs.Clear();
  RunSaveCommand(database, dialogs, state, FixedClock());
  EXPECT_THAT(dialogs.Notices(), ::testing::ElementsAre(kSavedMessage));
  EXPECT_EQ(ReadBytes(SetupFile()), Complete());
  EXPECT_EQ(ReadBytes(Backup()), withUnknown);
}

}  // namespace
}  // namespace pelrax
