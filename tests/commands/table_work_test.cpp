// How much the load and the save ask of the table: every statement that
// reads or changes rows, counted as SQLite starts it. The commands work on
// the rows in memory, so each asks for them once and stores them once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "commands/commands.h"
#include "commands/grid_edit.h"
#include "setupfile/setup_file.h"
#include "store/field_database_setup.h"
#include "support/catalogue_counts.h"
#include "support/file_bytes.h"
#include "support/fixed_clock.h"
#include "support/recording_dialogs.h"
#include "support/scratch_folder.h"

namespace pelrax {
namespace {

using Counts = std::map<std::string, int>;

class TableWorkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::WriteBytes(SetupFilePath(folder.path()),
                        testing::ReadBytes(testing::DataFile("complete.json")));
    OpenFieldDatabase(database, folder.path());
  }

  // The statements on the rows that step runs, by their first word;
  // beginning and ending transactions are not counted.
  Counts StatementsOf(const std::function<void()>& step) {
    Counts counts;
    database.WatchStatements([&counts](std::string_view sql) {
      const std::string word(sql.substr(0, sql.find(' ')));
      if (word == "SELECT" || word == "INSERT" || word == "UPDATE" || word == "DELETE") {
        ++counts[word];
      }
    });
    step();
    database.WatchStatements(nullptr);
    return counts;
  }

  void Load() { RunLoadCommand(database, dialogs, grid); }
  void Save() { RunSaveCommand(database, dialogs, grid, clock); }

  testing::ScratchFolder folder;
  FieldDatabase database;
  testing::RecordingDialogs dialogs{{}, true};
  CommandState grid;
  testing::FixedClock clock;
};

TEST_F(TableWorkTest, ALoadDeletesOnceInsertsEachRowOnceAndReadsOnce) {
  EXPECT_EQ(StatementsOf([&] { Load(); }),
            (Counts{{"DELETE", 1}, {"INSERT", testing::CatalogueRowCount()}, {"SELECT", 1}}));
  // The same again over a table that holds rows.
  EXPECT_EQ(StatementsOf([&] { Load(); }),
            (Counts{{"DELETE", 1}, {"INSERT", testing::CatalogueRowCount()}, {"SELECT", 1}}));
}

TEST_F(TableWorkTest, ASaveReadsOnceAndStoresOnlyTheRowsItsJudgementChanged) {
  Load();
  EXPECT_EQ(StatementsOf([&] { Save(); }), (Counts{{"SELECT", 1}}));

  // An edit that the rule rewrites: its row is stored once more, with the
  // rewritten value and its mark.
  FieldRow edited = *database.FindRow("auto_login");
  edited.value = std::string("j");
  StoreEditedValue(database, edited);
  grid.typedKeys.Add(edited.key);
  EXPECT_EQ(StatementsOf([&] { Save(); }), (Counts{{"SELECT", 1}, {"UPDATE", 1}}));
  EXPECT_EQ(database.FindRow("auto_login")->value, "J");
}

TEST_F(TableWorkTest, AValueStillBeingTypedIsStoredBeforeTheSavesOwnStore) {
  Load();
  grid.pendingEdit = *database.FindRow("auto_login");
  grid.pendingEdit->value = std::string("n");
  EXPECT_EQ(StatementsOf([&] { Save(); }), (Counts{{"SELECT", 1}, {"UPDATE", 2}}));
  EXPECT_EQ(database.FindRow("auto_login")->value, "N");
}

}  // namespace
}  // namespace pelrax
