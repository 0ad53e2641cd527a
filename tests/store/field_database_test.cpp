/*
 * Checks FieldDatabase directly, without cursors: rows are inserted, found, updated and deleted,
 * then read back through the same object or, after a close, through a new one. An open database
 * holds its table against other connections, so a test closes it before anything else opens the
 * file. The tests of failed opens and of a killed process make a folder and database of their own
 * in place of the fixture's. Those on file mode and process kill need POSIX calls and are left out
 * on Windows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <string>

#include "store/field_database_setup.h"
#include "store/store_error.h"
#include "store_fixture.h"
#include "text/danish_texts.h"
#include "text/fill_in.h"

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
  // Opened for reading only, the connection cannot create the file if it is absent.
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  // SQLite reserves names that begin with sqlite_ for its own objects, which are left out here.
  // Sorting by type puts the indexes before the table.
  sqlite3_prepare_v2(db,
                     "SELECT type || ' ' || name FROM sqlite_master "
                     "WHERE name NOT LIKE 'sqlite_%' ORDER BY type, name",
                     -1, &statement, nullptr);
  std::vector<std::string> objects;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    // SQLite's text pointer lasts only until the next step or the finalize, so the text is copied
    // at once.
    objects.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
  }
  // The statement goes first: sqlite3_close refuses to close a connection that still has an
  // unfinalized statement.
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return objects;
}

TEST_F(StoreTest, FirstStartCreatesTableAndIndexesAndNoRows) {
  EXPECT_TRUE(database.ReadRows().empty());
  // The schema is read through a second connection, which the open database would shut out.
  // FilePath still answers after the close.
  CloseDatabase();
  EXPECT_THAT(SchemaObjects(database.FilePath()),
              ElementsAre("index FeltNavn", "index LbNrIdx", "table PELRAX_JSON"));
}

TEST_F(StoreTest, ReopeningKeepsEveryRowAndItsMark) {
  InsertKeys({"top", "left"});
  FieldRow left = database.FindRow("left").value();
  left.valid = true;
  left.value = "300";
  database.UpdateRow(left);
  CloseDatabase();

  FieldDatabase reopened;
  OpenFieldDatabase(reopened, folder.path());
  const std::vector<FieldRow> rows = reopened.ReadRows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].key, "top");
  // The mark has three states. A row that was never marked must come back with no value, which is
  // different from false.
  EXPECT_FALSE(rows[0].valid.has_value());
  EXPECT_EQ(rows[1].key, "left");
  EXPECT_EQ(rows[1].value, "300");
  EXPECT_EQ(rows[1].valid, true);
}

TEST_F(StoreTest, FindRowMatchesTheWholeKeyIgnoringCase) {
  // "top" and "TOP" are equal when case is ignored; "top" was inserted earlier and has the lower
  // number, so a search for either spelling returns it.
  InsertKeys({"to_pos_map", "top", "to_pos_file_us", "left", "TOP"});
  ASSERT_TRUE(database.FindRow("TOP"));
  EXPECT_EQ(database.FindRow("TOP")->key, "top") << "the lowest LbNr of equal keys";
  EXPECT_FALSE(database.FindRow("to_pos"));  // only the beginning of keys
  EXPECT_FALSE(database.FindRow(""));
  EXPECT_EQ(database.FindRow("To_Pos_Map")->key, "to_pos_map");
  EXPECT_FALSE(database.FindRow("t\xF8p")) << "letters beyond A to Z keep their case";
}

TEST_F(StoreTest, TextsAreCutToTheColumnWidth) {
  FieldRow row;
  row.key = std::string(101, 'n');
  row.info = std::string(130, 'i');
  // The value is already narrowed here, one byte to a letter, so 249 + 1 bytes fill the column's
  // 250 and "tail" is cut off.
  row.value = std::string(249, 'd') + "\xE6" + "tail";
  database.InsertRow(row);

  const FieldRow stored = database.ReadRows().at(0);
  EXPECT_EQ(stored.key, std::string(100, 'n'));
  EXPECT_EQ(stored.info, std::string(100, 'i'));
  EXPECT_EQ(stored.value, std::string(249, 'd') + "\xE6");
}

TEST_F(StoreTest, RowInsertedAfterDeletionsComesLast) {
  InsertKeys({"a", "b", "c"});
  // DeleteRow takes the row's number, not its key, hence the search before it.
  database.DeleteRow(database.FindRow("a")->sequence);
  database.DeleteRow(database.FindRow("b")->sequence);
  InsertKeys({"0_new"});
  const std::vector<FieldRow> rows = database.ReadRows();
  EXPECT_THAT(Keys(), ElementsAre("c", "0_new"));
  // The numbers freed by "a" and "b" are lower than that of "c" and must not be given out again
  // while "c" is there, or the new row would come before it.
  EXPECT_GT(rows[1].sequence, rows[0].sequence);
}

// Deleting every row starts the numbers again, as the load's rebuild relies on.
TEST_F(StoreTest, DeleteAllRowsEmptiesTheTableAndNumbersStartAgain) {
  InsertKeys({"a", "b", "c"});
  database.DeleteAllRows();
  EXPECT_TRUE(database.ReadRows().empty());
  InsertKeys({"d"});
  // Had the numbering gone on after the three deleted rows, "d" would have got 4.
  EXPECT_EQ(database.ReadRows().at(0).sequence, 1);
}

TEST_F(StoreTest, UpdateOfADeletedRowFails) {
  InsertKeys({"top"});
  // This copy outlives its row. UpdateRow must notice that no row has its number any more and
  // throw, or the caller would believe the value was stored.
  const FieldRow top = database.FindRow("top").value();
  database.DeleteRow(top.sequence);
  EXPECT_THAT([&] { database.UpdateRow(top); },
              ::testing::ThrowsMessage<StoreError>(
                  HasSubstr(FillIn(kRowGoneMessage, {"top", PathText(database.FilePath())}))));
}

TEST_F(StoreTest, QuotesInValuesAreDataNotSql) {
  const std::string hostile = "top'; DROP TABLE PELRAX_JSON; --";
  InsertKeys({hostile});
  // The search takes the same text as the insert did, so the quote passes through both statements,
  // and through the update below as a value.
  FieldRow row = database.FindRow(hostile).value();
  row.value = "'); DELETE FROM PELRAX_JSON; --";
  database.UpdateRow(row);
  CloseDatabase();

  FieldDatabase reopened;
  OpenFieldDatabase(reopened, folder.path());
  const std::vector<FieldRow> rows = reopened.ReadRows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].key, hostile);
  EXPECT_EQ(rows[0].value, "'); DELETE FROM PELRAX_JSON; --");
}

TEST_F(StoreTest, OperationsOnAClosedTableSayItIsClosed) {
  database.Close();
  // StrEq compares the whole message: it carries no file name or SQLite text, unlike those matched
  // by HasSubstr.
  EXPECT_THAT([&] { database.ReadRows(); },
              ::testing::ThrowsMessage<StoreError>(::testing::StrEq(kTableClosedMessage)));
  EXPECT_THAT([&] { database.FindRow("top"); },
              ::testing::ThrowsMessage<StoreError>(::testing::StrEq(kTableClosedMessage)));
}

TEST(FieldDatabaseErrors, MissingFolderIsNamed) {
  ScratchFolder folder;
  FieldDatabase database;
  const auto missing = folder.path() / "gone";
  EXPECT_THAT([&] { OpenFieldDatabase(database, missing); },
              ::testing::ThrowsMessage<StoreError>(
                  HasSubstr(FillIn(kFolderMissingMessage, {PathText(missing)}))));
  // A failed open must leave the object closed, so that a caller can ask IsOpen or try again.
  EXPECT_FALSE(database.IsOpen());
}

TEST(FieldDatabaseErrors, JunkFileIsReportedAsDamaged) {
  ScratchFolder folder;
  // The text lacks the header that every SQLite file begins with. The unnamed stream is destroyed
  // at the end of this statement, so the file is written and closed before the open.
  std::ofstream(folder.path() / "PELRAX_JSON.sqlite", std::ios::binary)
      << std::string(4096, 'x') << "no database here";
  FieldDatabase database;
  // Caught by hand because the kind of failure is checked along with the message.
  try {
    OpenFieldDatabase(database, folder.path());
    FAIL() << "a file of junk opened as the table";
  } catch (const StoreError& error) {
    EXPECT_EQ(error.Failure(), StoreFailure::kDamaged);
    EXPECT_THAT(error.what(), AllOf(HasSubstr("PELRAX_JSON.sqlite"), HasSubstr("not a database")));
  }
  EXPECT_FALSE(database.IsOpen());
}

TEST(FieldDatabaseErrors, ATableHeldByAnotherProgramIsReportedAsLocked) {
  ScratchFolder folder;
  FieldDatabase first;
  OpenFieldDatabase(first, folder.path());

  // Two objects in one process stand in for two programs, since the hold belongs to the
  // connection.
  FieldDatabase second;
  EXPECT_THAT([&] { OpenFieldDatabase(second, folder.path()); },
              ::testing::ThrowsMessage<StoreError>(
                  HasSubstr(FillIn(kTableInUseMessage, {PathText(first.FilePath())}))));
  EXPECT_FALSE(second.IsOpen());

  // Closing releases the table, and the object whose open failed can then be used for a new
  // attempt.
  first.Close();
  EXPECT_NO_THROW(OpenFieldDatabase(second, folder.path()));
}

TEST_F(StoreTest, CreatingAgainLeavesAnExistingTableAlone) {
  InsertKeys({"top"});
  CreateFieldTable(database);
  EXPECT_EQ(Keys(), std::vector<std::string>{"top"});
}

#ifndef _WIN32
TEST_F(StoreTest, DatabaseFileIsTheOwnersAlone) {
  struct stat info {};
  ASSERT_EQ(::stat(database.FilePath().c_str(), &info), 0);
  // The mask drops the bits for the file's type; 0600 is read and write for the owner and nothing
  // for group or others.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// A posted row is in the table at the next start even when the program is
// killed right after the post.
TEST(FieldDatabaseDurability, PostedRowSurvivesAKill) {
  ScratchFolder folder;
  // The fork comes before any database is open, because an SQLite connection must not be carried
  // into a child process.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    FieldDatabase database;
    OpenFieldDatabase(database, folder.path());
    FieldRow row;
    row.key = "firmanavn";
    row.value = "Kiosken";
    // SIGKILL lets no destructor or Close run, so the row survives only if InsertRow had handed it
    // to the system before it returned.
    database.InsertRow(row);
    ::kill(::getpid(), SIGKILL);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // Confirms that the signal ended the child; an ordinary exit could have closed the database and
  // would prove nothing.
  ASSERT_TRUE(WIFSIGNALED(status));

  FieldDatabase database;
  OpenFieldDatabase(database, folder.path());
  const std::vector<FieldRow> rows = database.ReadRows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].value, "Kiosken");
}
#endif

}  // namespace
}  // namespace pelrax
