// A damaged table met on the way is mended in the commands: its file goes
// aside, a new, empty table takes its place, and one message says so with
// the load button's text as the way to fill it again. Other failures pass
// through untouched.
#include "commands/table_mending.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "commands/commands.h"
#include "commands/grid_edit.h"
#include "setupfile/setup_file.h"
#include "store/field_database_setup.h"
#include "store/store_error.h"
#include "support/damaged_table.h"
#include "support/file_bytes.h"
#include "support/fixed_clock.h"
#include "support/recording_dialogs.h"
#include "support/scratch_folder.h"
#include "support/table_builder.h"
#include "text/danish_texts.h"
#include "text/fill_in.h"

namespace pelrax {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::ScratchFolder;

fs::path TableFile(const fs::path& folder) {
  return folder / "PELRAX_JSON.sqlite";
}
fs::path AsideFile(const fs::path& folder) {
  return folder / "PELRAX_JSON.sqlite.beskadiget";
}

// What the box says after the table in folder was replaced.
std::string ReplacedMessage(const fs::path& folder) {
  return FillIn(kDamagedTableReplacedMessage,
                {PathText(TableFile(folder)), PathText(AsideFile(folder)), kLoadButtonText});
}

struct MendCase {
  const char* name;
  // What the step raises: none for a step that works.
  std::optional<StoreError> raised;
  // The error that comes out, and its message; none for no error.
  bool mended;
  std::optional<std::string> passedOn;
};

void PrintTo(const MendCase& test, std::ostream* out) {
  *out << test.name;
}

const MendCase kMendCases[] = {
    {"DamagedTableIsReplaced",
     StoreError(StoreFailure::kDamaged, "damaged\n(SQLite 11: malformed)"), true, std::nullopt},
    {"DiskFullPassesOn", StoreError(StoreFailure::kDiskFull, "full\n(SQLite 13: full)"), false,
     "full\n(SQLite 13: full)"},
    {"OtherFailurePassesOn", StoreError(StoreFailure::kOther, "failed"), false, "failed"},
    {"NothingRaised", std::nullopt, false, std::nullopt},
};

class MendTest : public ::testing::TestWithParam<MendCase> {};

TEST_P(MendTest, ReplacesOnlyADamagedTable) {
  const MendCase& test = GetParam();
  ScratchFolder folder;
  FieldDatabase database;
  OpenFieldDatabase(database, folder.path());
  testing::InsertKeys(database, {"top"});

  std::optional<std::string> mended;
  std::optional<std::string> passedOn;
  try {
    RunMendingDamage(database, [&] {
      if (test.raised) throw *test.raised;
    });
  } catch (const MendedTableError& error) {
    mended = error.what();
  } catch (const StoreError& error) {
    passedOn = error.what();
    EXPECT_EQ(error.Failure(), test.raised->Failure());
  }

  EXPECT_EQ(passedOn, test.passedOn);
  ASSERT_EQ(mended.has_value(), test.mended) << mended.value_or("(not mended)");
  ASSERT_TRUE(database.IsOpen());
  if (test.mended) {
    EXPECT_EQ(*mended, ReplacedMessage(folder.path()) + "\n(SQLite 11: malformed)");
    EXPECT_TRUE(database.ReadRows().empty());
    // The store's own tests compare the bytes that went aside.
    EXPECT_TRUE(fs::exists(AsideFile(folder.path())));
    return;
  }
  EXPECT_EQ(testing::KeysOf(database), std::vector<std::string>{"top"});
  EXPECT_FALSE(fs::exists(AsideFile(folder.path())));
}

INSTANTIATE_TEST_SUITE_P(Commands, MendTest, ::testing::ValuesIn(kMendCases),
                         [](const auto& row) { return std::string(row.param.name); });

// A table damaged inside, met by what stores a value typed into the grid:
// the grid's own edit, and the pending value that a load or a save stores
// first.
struct DamageMetCase {
  const char* name;
  std::function<void(FieldDatabase&, const FieldRow& edited)> run;
};

void PrintTo(const DamageMetCase& test, std::ostream* out) {
  *out << test.name;
}

const DamageMetCase kDamageMetCases[] = {
    {"GridEdit", [](FieldDatabase& database,
                    const FieldRow& edited) { StoreGridEditOrMend(database, edited); }},
    {"Load",
     [](FieldDatabase& database, const FieldRow& edited) {
       testing::RecordingDialogs yes({}, true);
       CommandState grid;
       grid.pendingEdit = edited;
       RunLoadCommand(database, yes, grid);
     }},
    {"Save",
     [](FieldDatabase& database, const FieldRow& edited) {
       testing::RecordingDialogs yes({}, true);
       CommandState grid;
       grid.pendingEdit = edited;
       RunSaveCommand(database, yes, grid, testing::FixedClock());
     }},
};

class DamageMetTest : public ::testing::TestWithParam<DamageMetCase> {};

TEST_P(DamageMetTest, ReplacesTheTableAndSaysSo) {
  ScratchFolder folder;
  testing::LeaveTableWithDamagedKeyIndex(folder.path(), {"firmanavn", "top"});
  FieldDatabase database;
  OpenFieldDatabase(database, folder.path());
  FieldRow edited = database.ReadRows().back();
  edited.value = "5";

  std::optional<std::string> mended;
  try {
    GetParam().run(database, edited);
  } catch (const MendedTableError& error) {
    mended = error.what();
  }

  ASSERT_TRUE(mended.has_value()) << "the damage went unnoticed";
  EXPECT_EQ(mended->substr(0, mended->find('\n')), ReplacedMessage(folder.path())) << *mended;
  EXPECT_NE(mended->find("\n(SQLite "), std::string::npos) << "SQLite's words on a last line";
  ASSERT_TRUE(database.IsOpen());
  EXPECT_TRUE(database.ReadRows().empty());
  EXPECT_TRUE(fs::exists(AsideFile(folder.path())));
  EXPECT_FALSE(fs::exists(SetupFilePath(folder.path()))) << "the setup file is not touched";
}

INSTANTIATE_TEST_SUITE_P(Commands, DamageMetTest, ::testing::ValuesIn(kDamageMetCases),
                         [](const auto& row) { return std::string(row.param.name); });

// At the start the commands name the load button as the way back, where
// the store names no button of its own.
TEST(OpenTableOrMendTest, ADamagedFileAtTheStartIsReplacedAndTheLoadNamed) {
  ScratchFolder folder;
  testing::WriteBytes(TableFile(folder.path()), std::string(4096, 'x'));
  FieldDatabase database;

  const std::optional<std::string> shown = OpenTableOrMend(database, folder.path());

  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(shown->substr(0, shown->find('\n')), ReplacedMessage(folder.path()));
  ASSERT_TRUE(database.IsOpen());
  EXPECT_TRUE(database.ReadRows().empty());
  EXPECT_EQ(ReadBytes(AsideFile(folder.path())), std::string(4096, 'x'));
}

// After a replacement that could not be made the table stays closed: the
// grid shows no rows and no second error.
TEST(ReadGridRowsOrMendTest, AClosedTableGivesNoRows) {
  FieldDatabase database;
  EXPECT_TRUE(ReadGridRowsOrMend(database).empty());
}

}  // namespace
}  // namespace pelrax
