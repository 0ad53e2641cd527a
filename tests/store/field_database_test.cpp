#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <string>

#include "store/field_store.h"
#include "store/store_error.h"
#include "store_fixture.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace pelrax {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::ScratchFolder;
using testing::StoreTest;

// The objects in the database file, read through a connection of its own.
std::vector<std::string> SchemaObjects(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db,
                     "SELECT type || ' ' || name FROM sqlite_master "
                     "WHERE name NOT LIKE 'sqlite_%' ORDER BY type, name",
                     -1, &statement, nullptr);
  std::vector<std::string> objects;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    objects.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return objects;
}

TEST_F(StoreTest, FirstStartCreatesTableAndIndexesAndNoRows) {
  EXPECT_TRUE(store.TPELRAX_JSON.AtEnd());
  EXPECT_EQ(store.TPELRAX_JSON.RowCount(), 0u);
  CloseStore();
  EXPECT_THAT(SchemaObjects(store.Database.FilePath()),
              ElementsAre("index FeltNavn", "index LbNrIdx", "table PELRAX_JSON"));
}

TEST_F(StoreTest, ReopeningKeepsEveryRowAndItsMark) {
  InsertKeys({"top", "left"});
  store.TPELRAX_JSON2.FindKey("left");
  store.TPELRAX_JSON2.Edit();
  store.TPELRAX_JSON2.WriteOK(true);
  store.TPELRAX_JSON2.WriteText(Column::FeltData, "300");
  store.TPELRAX_JSON2.Post();
  CloseStore();

  FieldStore reopened;
  OpenFieldStore(reopened, folder.path());
  ASSERT_EQ(reopened.TPELRAX_JSON.RowCount(), 2u);
  EXPECT_EQ(reopened.TPELRAX_JSON.RowAt(0).feltNavn, "top");
  EXPECT_FALSE(reopened.TPELRAX_JSON.RowAt(0).feltOK.has_value());
  EXPECT_EQ(reopened.TPELRAX_JSON.RowAt(1).feltNavn, "left");
  EXPECT_EQ(reopened.TPELRAX_JSON.RowAt(1).feltData, "300");
  EXPECT_EQ(reopened.TPELRAX_JSON.RowAt(1).feltOK, true);
}

TEST_F(StoreTest, OperationsOnAClosedTableSayItIsClosed) {
  store.TPELRAX_JSON.Close();
  store.TPELRAX_JSON2.Close();
  store.Database.Close();
  EXPECT_THAT([&] { store.TPELRAX_JSON.Refresh(); },
              ::testing::ThrowsMessage<StoreError>(HasSubstr("the table PELRAX_JSON is closed")));
  EXPECT_THAT([&] { store.TPELRAX_JSON2.FindKey("top"); },
              ::testing::ThrowsMessage<StoreError>(HasSubstr("is closed")));
}

TEST(FieldDatabaseErrors, MissingFolderIsNamed) {
  ScratchFolder folder;
  FieldStore store;
  const auto missing = folder.path() / "gone";
  EXPECT_THAT([&] { OpenFieldStore(store, missing); },
              ::testing::ThrowsMessage<StoreError>(
                  AllOf(HasSubstr(missing.string()), HasSubstr("does not exist"))));
  EXPECT_FALSE(store.Database.IsOpen());
}

TEST(FieldDatabaseErrors, JunkFileIsReportedAsNotADatabase) {
  ScratchFolder folder;
  std::ofstream(folder.path() / "PELRAX_JSON.db", std::ios::binary)
      << std::string(4096, 'x') << "no database here";
  FieldStore store;
  EXPECT_THAT([&] { OpenFieldStore(store, folder.path()); },
              ::testing::ThrowsMessage<StoreError>(
                  AllOf(HasSubstr("PELRAX_JSON.db"), HasSubstr("not a database"))));
  EXPECT_FALSE(store.Database.IsOpen());
  EXPECT_FALSE(store.TPELRAX_JSON.IsOpen());
}

TEST(FieldDatabaseErrors, ATableHeldByAnotherProgramIsReportedAsLocked) {
  ScratchFolder folder;
  FieldStore first;
  OpenFieldStore(first, folder.path());

  FieldStore second;
  EXPECT_THAT([&] { OpenFieldStore(second, folder.path()); },
              ::testing::ThrowsMessage<StoreError>(
                  AllOf(HasSubstr("PELRAX_JSON.db"), HasSubstr("locked by another program"))));
  EXPECT_FALSE(second.Database.IsOpen());

  first.Database.Close();
  EXPECT_NO_THROW(OpenFieldStore(second, folder.path()));
}

TEST_F(StoreTest, CreatingAgainLeavesAnExistingTableAlone) {
  InsertKeys({"top"});
  CreateFieldTable(store.Database);
  store.TPELRAX_JSON.Refresh();
  EXPECT_EQ(Keys(store.TPELRAX_JSON), std::vector<std::string>{"top"});
}

#ifndef _WIN32
TEST_F(StoreTest, DatabaseFileIsTheOwnersAlone) {
  struct stat info {};
  ASSERT_EQ(::stat(store.Database.FilePath().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// A posted row is in the table at the next start even when the program is
// killed right after the post.
TEST(FieldDatabaseDurability, PostedRowSurvivesAKill) {
  ScratchFolder folder;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    FieldStore store;
    OpenFieldStore(store, folder.path());
    store.TPELRAX_JSON2.Insert();
    store.TPELRAX_JSON2.WriteText(Column::FeltNavn, "firmanavn");
    store.TPELRAX_JSON2.WriteText(Column::FeltData, "Kiosken");
    store.TPELRAX_JSON2.Post();
    ::kill(::getpid(), SIGKILL);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));

  FieldStore store;
  OpenFieldStore(store, folder.path());
  ASSERT_EQ(store.TPELRAX_JSON.RowCount(), 1u);
  EXPECT_EQ(store.TPELRAX_JSON.RowAt(0).feltData, "Kiosken");
}
#endif

}  // namespace
}  // namespace pelrax
