// The history that saves keep: each save that changes the setup, by the
// window or the console, keeps the file it replaced once, with who saved it,
// and a save that changes nothing, fails, or cannot reach the history
// keeps nothing there and still stands.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "commands/commands.h"
#include "commands/grid_edit.h"
#include "commands/outcome_notices.h"
#include "history/generation_names.h"
#include "history/setup_history.h"
#include "platform/temporary_file.h"
#include "platform/who_saves.h"
#include "setupfile/setup_file.h"
#include "setupfile/setup_file_error.h"
#include "store/field_database_setup.h"
#include "support/file_bytes.h"
#include "support/fixed_clock.h"
#include "support/recording_dialogs.h"
#include "support/scratch_folder.h"
#include "text/danish_texts.h"

namespace pelrax {
namespace {

namespace fs = std::filesystem;
using testing::FixedClock;
using testing::ReadBytes;
using testing::WriteBytes;

enum class Saver { kWindow, kConsole };

// One save: the value typed or set first (none for a save without an
// edit), then the window's Gem, which writes every time, or the console's
// saet, which writes only a change.
struct SaveStep {
  Saver saver;
  const char* key;
  const char* value;
};

struct SequenceCase {
  const char* name;
  std::vector<SaveStep> steps;
  // The steps whose replaced file the history keeps, newest first.
  std::vector<int> kept;
};

void PrintTo(const SequenceCase& c, std::ostream* out) {
  *out << c.name;
}

class SaveHistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OpenFieldDatabase(database, folder.path());
    WriteBytes(SetupFile(), Complete());
    testing::RecordingDialogs yes = testing::RecordingDialogs::AnsweringAll(true);
    RunLoadCommand(database, yes, state);
  }

  static std::string Complete() { return testing::GoldenFile("complete.json"); }
  fs::path SetupFile() const { return SetupFilePath(folder.path()); }
  fs::path Backup() const { return fs::path(SetupFile()) += ".bak"; }
  fs::path History() const { return HistoryFolderOf(SetupFile()); }

  // Each step at a second of its own.
  static std::tm MomentOf(int step) {
    return FixedClock::Moment(2027, 1, 3, 14, step / 60, step % 60);
  }

  SaveOutcome Save(const SaveStep& step, int number) {
    if (step.key != nullptr) {
      FieldRow row = *database.FindRow(step.key);
      row.value = step.value;
      StoreEditedValue(database, row);
      state.typedKeys.Add(row.key);
    }
    const FixedClock clock(":", MomentOf(number));
    SaveOptions options;
    options.clock = &clock;
    options.writeWhenUnchanged = step.saver == Saver::kWindow;
    options.program = step.saver == Saver::kWindow ? kWindowProgramName : kConsoleProgramName;
    return SaveToSetupFile(database, state, options);
  }

  testing::ScratchFolder folder;
  FieldDatabase database;
  CommandState state;
};

class SaveSequenceTest : public SaveHistoryTest,
                         public ::testing::WithParamInterface<SequenceCase> {};

std::vector<SequenceCase> Sequences() {
  return {
      {"WindowThenConsole",
       {{Saver::kWindow, "delay_msek", "310"}, {Saver::kConsole, "top", "210"}},
       {1, 0}},
      {"SavesThatChangeNothingKeepNothing",
       {{Saver::kWindow, nullptr, nullptr},
        {Saver::kConsole, "delay_msek", "300"},
        {Saver::kWindow, nullptr, nullptr}},
       {}},
      {"OnlyTheSavesThatChange",
       {{Saver::kConsole, "delay_msek", "320"},
        {Saver::kWindow, nullptr, nullptr},
        {Saver::kConsole, "delay_msek", "320"},
        {Saver::kWindow, "firmanavn", "Bageriet Ærø ApS"},
        {Saver::kWindow, nullptr, nullptr}},
       {3, 0}},
  };
}

TEST_P(SaveSequenceTest, KeepsEachReplacedSetupOnceWithWhoSavedIt) {
  const SequenceCase& c = GetParam();
  std::vector<std::string> before;
  std::optional<std::string> lastChanged;
  for (std::size_t i = 0; i < c.steps.size(); ++i) {
    before.push_back(ReadBytes(SetupFile()));
    const SaveOutcome outcome = Save(c.steps[i], static_cast<int>(i));
    ASSERT_TRUE(HoldsTheRows(outcome.result)) << "step " << i;
    EXPECT_FALSE(outcome.generationRefusal) << "step " << i;
    EXPECT_EQ(SaveNotice(outcome).value_or(""),
              outcome.result == SaveResult::kWritten ? kSavedMessage : "")
        << "step " << i;
    if (outcome.contentChanged) lastChanged = before.back();
  }

  const std::vector<Generation> generations = ListGenerations(SetupFile());
  ASSERT_EQ(generations.size(), c.kept.size());
  for (std::size_t i = 0; i < c.kept.size(); ++i) {
    const int step = c.kept[i];
    const Generation& generation = generations[i];
    EXPECT_EQ(generation.sequence, c.kept.size() - i);
    EXPECT_EQ(generation.file.filename().string(),
              GenerationStem(generation.sequence, MomentOf(step)) + ".json");
    EXPECT_EQ(ReadBytes(generation.file), before[static_cast<std::size_t>(step)]);
    EXPECT_EQ(generation.info.time, ShownTime(MomentOf(step)));
    EXPECT_EQ(generation.info.user, platform::CurrentUserName());
    EXPECT_EQ(generation.info.machine, platform::MachineName());
    EXPECT_EQ(generation.info.program,
              c.steps[static_cast<std::size_t>(step)].saver == Saver::kWindow
                  ? kWindowProgramName
                  : kConsoleProgramName);
  }
  // The backup stays the last setup that differed.
  if (lastChanged) {
    EXPECT_EQ(ReadBytes(Backup()), *lastChanged);
  } else {
    EXPECT_FALSE(fs::exists(Backup()));
    EXPECT_FALSE(fs::exists(History()));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveSequenceTest, ::testing::ValuesIn(Sequences()),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(SaveHistoryTest, KeepsTheNewestAndLetsTheOldestGo) {
  const int saves = static_cast<int>(kKeptGenerations) + 2;
  std::vector<std::string> before;
  for (int i = 0; i < saves; ++i) {
    before.push_back(ReadBytes(SetupFile()));
    const std::string value = std::to_string(301 + i);
    const SaveStep step{Saver::kConsole, "delay_msek", value.c_str()};
    ASSERT_EQ(Save(step, i).result, SaveResult::kWritten);
  }
  const std::vector<Generation> generations = ListGenerations(SetupFile());
  ASSERT_EQ(generations.size(), kKeptGenerations);
  EXPECT_EQ(generations.front().sequence, static_cast<std::uint64_t>(saves));
  EXPECT_EQ(generations.back().sequence, 3u);
  EXPECT_EQ(ReadBytes(generations.back().file), before[2]);
  EXPECT_EQ(ReadBytes(generations.front().file), before.back());
  // Each generation is two files, and nothing else stays.
  EXPECT_EQ(testing::FolderListing(History()).size(), 2 * kKeptGenerations);
}

// A history that cannot be written (a file where its folder would be, as a
// read-only or full disk refuses it too) does not stop the save, and the
// message says so on a line of its own.
TEST_F(SaveHistoryTest, AHistoryThatCannotBeKeptIsSaidAndTheSaveStands) {
  WriteBytes(History(), "not a folder");
  const SaveOutcome outcome = Save({Saver::kWindow, "delay_msek", "310"}, 0);

  ASSERT_EQ(outcome.result, SaveResult::kWritten);
  ASSERT_TRUE(outcome.generationRefusal);
  EXPECT_EQ(SaveNotice(outcome), std::string(kSavedMessage) + "\n" + kGenerationNotKeptNotice +
                                     *outcome.generationRefusal);
  EXPECT_NE(ReadBytes(SetupFile()), Complete());
  EXPECT_EQ(ReadBytes(Backup()), Complete());
  EXPECT_EQ(ReadBytes(History()), "not a folder");
}

TEST_F(SaveHistoryTest, ASaveThatFailsKeepsNothing) {
  fs::permissions(SetupFile(),
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_THROW(Save({Saver::kWindow, "delay_msek", "310"}, 0), SetupFileError);
  fs::permissions(SetupFile(), fs::perms::owner_all);
  EXPECT_FALSE(fs::exists(History()));
  EXPECT_EQ(ReadBytes(SetupFile()), Complete());
}

// What a person put in the folder stays and is no generation; what a killed
// save left goes.
TEST_F(SaveHistoryTest, APersonsCopyStaysAndAKilledSavesFileGoes) {
  fs::create_directory(History());
  const fs::path copy = History() / "000007_2026-12-24_10-00-00 - Kopi.json";
  const fs::path note = History() / "LÆS.txt";
  for (const fs::path& file : {copy, note}) WriteBytes(file, "x");
  fs::path leftover;
  {
    // What a save killed while it wrote a generation leaves.
    platform::TemporaryFile killed(History() / "000007_2026-12-24_10-00-00.json");
    leftover = killed.Path();
    killed.Keep();
  }
  ASSERT_TRUE(fs::exists(leftover));

  ASSERT_EQ(Save({Saver::kConsole, "delay_msek", "310"}, 0).result, SaveResult::kWritten);

  const std::vector<Generation> generations = ListGenerations(SetupFile());
  ASSERT_EQ(generations.size(), 1u);
  EXPECT_EQ(generations.front().sequence, 1u);
  EXPECT_TRUE(fs::exists(copy));
  EXPECT_TRUE(fs::exists(note));
  EXPECT_FALSE(fs::exists(leftover));
}

#ifndef _WIN32
// The generation holds the password as the setup file does: its mode, never
// wider. (Windows: the access list, in the Windows tests.)
TEST_F(SaveHistoryTest, AGenerationHasTheSetupFilesMode) {
  const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(SetupFile(), mode);
  ASSERT_EQ(Save({Saver::kConsole, "delay_msek", "310"}, 0).result, SaveResult::kWritten);
  const fs::path kept = ListGenerations(SetupFile()).at(0).file;
  EXPECT_EQ(fs::status(kept).permissions(), mode);
  EXPECT_EQ(fs::status(fs::path(kept).replace_extension(".txt")).permissions(), mode);
}
#endif

}  // namespace
}  // namespace pelrax
