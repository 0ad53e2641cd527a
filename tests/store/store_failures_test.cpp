// The store's failures as a till meets them, each made for real where the
// system allows it: what the user is told, and whether our table was moved
// aside. The setup file and other programs' files are never touched.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/file_replace.h"
#include "platform/system_error_text.h"
#include "store/field_database_setup.h"
#include "store/store_error.h"
#include "support/file_bytes.h"
#include "support/immutable_mark.h"
#include "support/killed_run.h"
#include "support/scratch_folder.h"
#include "support/system_errors.h"
#include "support/table_builder.h"
#include "support/unprivileged_user.h"
#include "text/danish_texts.h"
#include "text/fill_in.h"

namespace pelrax {
namespace {

using ::testing::HasSubstr;
using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WriteBytes;

std::string FirstLine(const std::string& message) {
  return message.substr(0, message.find('\n'));
}

std::string TableFileText(const std::filesystem::path& folder) {
  FieldDatabase database;
  database.SetDirectory(folder);
  return PathText(database.FilePath());
}

std::string DamagedFileText(const std::filesystem::path& folder) {
  FieldDatabase database;
  database.SetDirectory(folder);
  return PathText(database.DamagedFilePath());
}

// What the box says after a damaged table was replaced.
std::optional<std::string> ReplacedMessage(const std::filesystem::path& folder) {
  return FillIn(kDamagedTableReplacedMessage,
                {TableFileText(folder), DamagedFileText(folder), kLoadButtonText});
}

// A table of our own with rows in it, closed again, as a previous run leaves it.
void LeaveTableWithRows(const std::filesystem::path& folder, int rows) {
  FieldDatabase database;
  OpenFieldDatabase(database, folder);
  for (int i = 0; i < rows; ++i) {
    FieldRow row;
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "key_" + ...
    row.key = "key_";
    row.key += std::to_string(i);
    row.value = std::string(200, 'v');
    database.InsertRow(row);
  }
}

// The files of the table and of the damaged table moved aside, in folder.
std::filesystem::path TableFile(const std::filesystem::path& folder) {
  return testing::TableFileIn(folder);
}
std::filesystem::path LogFile(const std::filesystem::path& folder) {
  return testing::TableLogIn(folder);
}
std::filesystem::path AsideFile(const std::filesystem::path& folder) {
  return folder / "PELRAX_JSON.sqlite.beskadiget";
}
std::filesystem::path AsideLogFile(const std::filesystem::path& folder) {
  return folder / "PELRAX_JSON.sqlite.beskadiget-wal";
}

// The keys of the rows that a run saved and closed, then those of a run that
// was killed after it stored them: those lie in the table's log alone.
const std::vector<std::string> kClosedRunKeys = {"firmanavn", "top"};
const std::vector<std::string> kKilledRunKeys = {"password", "delay_msek"};

std::vector<std::string> EveryKey() {
  std::vector<std::string> keys = kClosedRunKeys;
  keys.insert(keys.end(), kKilledRunKeys.begin(), kKilledRunKeys.end());
  return keys;
}

void LeaveTableAsAKilledRunLeavesIt(const std::filesystem::path& folder) {
  testing::LeaveTableAsAKilledRunLeavesIt(folder, kClosedRunKeys, kKilledRunKeys);
  ASSERT_EQ(testing::KeysOfTableFile(TableFile(folder), std::nullopt), kClosedRunKeys)
      << "the killed run's rows must lie in the log alone";
  ASSERT_EQ(testing::KeysOfTableFile(TableFile(folder), LogFile(folder)), EveryKey());
}

struct StartCase {
  const char* name;
  // Makes the situation in the program's folder before the start.
  std::function<void(const std::filesystem::path& folder)> prepare;
  // The first line of what the user is told, for the folder; none for a
  // start without a box.
  std::function<std::optional<std::string>(const std::filesystem::path& folder)> expected;
  bool movedAside;
  bool opens;
};

void PrintTo(const StartCase& test, std::ostream* out) {
  *out << test.name;
}

const StartCase kStartCases[] = {
    {"JunkTableFile",
     [](const auto& folder) {
       WriteBytes(folder / "PELRAX_JSON.sqlite", std::string(4096, 'x') + "no database");
     },
     ReplacedMessage, true, true},
    {"TableFileCutShort",
     [](const auto& folder) {
       LeaveTableWithRows(folder, 200);
       const auto file = folder / "PELRAX_JSON.sqlite";
       const std::string whole = ReadBytes(file);
       WriteBytes(file, whole.substr(0, whole.size() / 2));
     },
     ReplacedMessage, true, true},
    {"OlderDamagedFileIsReplaced",
     [](const auto& folder) {
       WriteBytes(folder / "PELRAX_JSON.sqlite.beskadiget", "older damage");
       WriteBytes(folder / "PELRAX_JSON.sqlite", std::string(4096, 'y'));
     },
     ReplacedMessage, true, true},
    {"OtherStoresFilesOfTheSameName",
     [](const auto& folder) {
       WriteBytes(folder / "PELRAX_JSON.DB", std::string(2048, '\x01') + "another store's table");
       WriteBytes(folder / "PELRAX_JSON.IDX", "another store's index");
     },
     [](const auto&) { return std::optional<std::string>(); }, false, true},
    {"MissingFolder", [](const auto&) {},
     [](const auto& folder) { return FillIn(kFolderMissingMessage, {PathText(folder)}); }, false,
     false},
};

class StartFailureTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartFailureTest, TellsTheUserAndMovesOnlyADamagedTableAside) {
  const StartCase& test = GetParam();
  ScratchFolder scratch;
  const auto folder =
      std::string(test.name) == "MissingFolder" ? scratch.path() / "gone" : scratch.path();
  test.prepare(folder);
  const std::string before = std::filesystem::exists(folder / "PELRAX_JSON.sqlite")
                                 ? ReadBytes(folder / "PELRAX_JSON.sqlite")
                                 : std::string();
  const auto othersBefore = testing::FolderListing(scratch.path());
  std::map<std::string, std::string> otherBytes;
  for (const auto& name : othersBefore) {
    if (!name.starts_with("PELRAX_JSON.sqlite"))
      otherBytes[name] = ReadBytes(scratch.path() / name);
  }

  FieldDatabase database;
  std::optional<std::string> shown;
  try {
    shown = OpenOrReplaceFieldDatabase(database, folder, kLoadButtonText);
  } catch (const StoreError& error) {
    shown = error.what();
  }

  const auto expected = test.expected(folder);
  ASSERT_EQ(shown.has_value(), expected.has_value()) << shown.value_or("(no box)");
  if (expected) {
    EXPECT_EQ(FirstLine(*shown), *expected);
    if (test.movedAside) {
      EXPECT_THAT(*shown, HasSubstr("\n(SQLite ")) << "SQLite's words on a last line";
    }
  }
  EXPECT_EQ(database.IsOpen(), test.opens);
  if (test.opens) {
    EXPECT_TRUE(database.ReadRows().empty() || !test.movedAside);
    testing::InsertKeys(database, {"firmanavn"});
    EXPECT_EQ(testing::KeysOf(database), std::vector<std::string>{"firmanavn"});
  }
  if (test.movedAside) {
    EXPECT_EQ(ReadBytes(folder / "PELRAX_JSON.sqlite.beskadiget"), before);
    // No log lay beside the damaged table, so none lies beside it aside.
    EXPECT_FALSE(std::filesystem::exists(AsideLogFile(folder)));
  }
  for (const auto& [name, bytes] : otherBytes) {
    EXPECT_EQ(ReadBytes(scratch.path() / name), bytes) << name << " was changed";
  }
}

INSTANTIATE_TEST_SUITE_P(Store, StartFailureTest, ::testing::ValuesIn(kStartCases),
                         [](const auto& row) { return std::string(row.param.name); });

// A second start: the first program holds the table, the second is told why.
TEST(StoreInUseTest, ASecondProgramIsToldToCloseTheOtherWindow) {
  ScratchFolder folder;
  FieldDatabase first;
  OpenFieldDatabase(first, folder.path());
  testing::InsertKeys(first, {"top"});

  FieldDatabase second;
  try {
    OpenOrReplaceFieldDatabase(second, folder.path(), kLoadButtonText);
    FAIL() << "the second start opened a table the first one holds";
  } catch (const StoreError& error) {
    EXPECT_EQ(error.Failure(), StoreFailure::kInUse);
    EXPECT_EQ(FirstLine(error.what()), FillIn(kTableInUseMessage, {TableFileText(folder.path())}));
  }
  EXPECT_FALSE(second.IsOpen());
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "PELRAX_JSON.sqlite.beskadiget"));
  EXPECT_EQ(testing::KeysOf(first), std::vector<std::string>{"top"}) << "the first one goes on";
}

// The folder is locked down: with no table yet, and with the table of an
// earlier run that can be read but not written beside.
TEST(StoreUnwritableFolderTest, NamesTheFolderAndSaysWhereTheProgramMustLie) {
  for (const bool tableThere : {false, true}) {
    SCOPED_TRACE(tableThere ? "table there" : "no table yet");
    ScratchFolder folder;
    if (tableThere) LeaveTableWithRows(folder.path(), 3);
    const testing::ImmutableMark locked(folder.path());
    if (!locked.Made()) GTEST_SKIP() << "this file system has no immutable flag";
    FieldDatabase database;
    try {
      OpenOrReplaceFieldDatabase(database, folder.path(), kLoadButtonText);
      FAIL() << "opened a table in a folder that cannot be written";
    } catch (const StoreError& error) {
      EXPECT_EQ(error.Failure(), StoreFailure::kFolderNotWritable) << error.what();
      EXPECT_EQ(FirstLine(error.what()),
                FillIn(kFolderNotWritableMessage, {PathText(folder.path())}));
    }
    EXPECT_FALSE(database.IsOpen());
  }
}

// A full disk while a row is stored, made with SQLite's own limit on the
// file's pages: SQLite reports it as it reports a disk with no room left.
TEST(StoreDiskFullTest, SaysTheDiskIsFullAndKeepsWhatWasStored) {
  ScratchFolder folder;
  FieldDatabase database;
  OpenFieldDatabase(database, folder.path());
  testing::InsertKeys(database, {"top"});
  database.Execute("PRAGMA max_page_count=8");
  try {
    for (int i = 0; i < 1000; ++i) {
      FieldRow row;
      // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "k" + ...
      row.key = "k";
      row.key += std::to_string(i);
      row.value = std::string(250, 'v');
      database.InsertRow(row);
    }
    FAIL() << "the table never filled up";
  } catch (const StoreError& error) {
    EXPECT_EQ(error.Failure(), StoreFailure::kDiskFull);
    EXPECT_EQ(FirstLine(error.what()), FillIn(kDiskFullMessage, {TableFileText(folder.path())}));
  }
  EXPECT_EQ(database.FindRow("top")->key, "top");
}

// A damaged table met in the middle of a run, once a command raised it: the
// file goes aside and the next command works on a new table.
TEST(StoreDamageInARunTest, ReplacesTheTableWithANewEmptyOne) {
  ScratchFolder folder;
  FieldDatabase database;
  OpenFieldDatabase(database, folder.path());
  testing::InsertKeys(database, {"top"});
  const StoreError damage(StoreFailure::kDamaged, "damaged\n(SQLite 11: malformed)");

  const std::string shown = ReplaceDamagedFieldDatabase(database, damage, kLoadButtonText);

  EXPECT_EQ(shown, FillIn(kDamagedTableReplacedMessage,
                          {TableFileText(folder.path()), DamagedFileText(folder.path()),
                           kLoadButtonText}) +
                       "\n(SQLite 11: malformed)");
  ASSERT_TRUE(database.IsOpen());
  EXPECT_TRUE(database.ReadRows().empty());
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "PELRAX_JSON.sqlite.beskadiget"));
}

// A damaged table goes aside only together with its log, which holds the
// rows of a run that was killed: a log left behind, or moved without its
// table, would lose them. The other program that holds one of the two (a
// backup, a scan) is played by the file system's immutable flag, or by a
// move call that fails.
enum class AfterMove { kReplaced, kNothingMoved, kLogAlone };

struct MoveAsideCase {
  const char* name;
  // What lies aside already, beside the table that a killed run left.
  void (*before)(const std::filesystem::path& folder);
  const char* heldFile;  // marked immutable while the table is moved; none: nullptr
  platform::FileCalls calls;
  AfterMove after;
  const char* refusedFile;  // the file that the box names as not moved
  int error;                // the system's reason in the box
};

void PrintTo(const MoveAsideCase& test, std::ostream* out) {
  *out << test.name;
}

constexpr int kMoveRefused = testing::kAccessDenied;
constexpr int kImmutableMove = testing::kImmutableRefusal;

bool EndsWith(const std::filesystem::path& path, const char* ending) {
  return path.filename().string().ends_with(ending);
}

// The log goes aside and no further: the table's move fails, and the log's
// way back too.
int TableAndLogStuck(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (EndsWith(from, ".sqlite") || EndsWith(from, ".beskadiget-wal")) return kMoveRefused;
  return platform::MoveOver(from, to);
}

int LogRefused(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (EndsWith(from, ".sqlite-wal")) return kMoveRefused;
  return platform::MoveOver(from, to);
}

int TableRefused(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (EndsWith(from, ".sqlite")) return kMoveRefused;
  return platform::MoveOver(from, to);
}

void NothingAside(const std::filesystem::path&) {}

// An earlier damaged table and its log, which the new damage replaces.
void OlderDamagedTableAndLogAside(const std::filesystem::path& folder) {
  WriteBytes(AsideFile(folder), std::string(4096, 'o'));
  WriteBytes(AsideLogFile(folder), std::string(4096, 'l'));
}

// A move aside that stopped after the log, the program killed: the table
// follows its log at the next replace.
void LogAlreadyAsideOnItsOwn(const std::filesystem::path& folder) {
  ASSERT_EQ(platform::MoveOver(LogFile(folder), AsideLogFile(folder)), 0);
}

const MoveAsideCase kMoveAsideCases[] = {
    {"LogGoesAsideWithTheTable", NothingAside, nullptr, {}, AfterMove::kReplaced, nullptr, 0},
    {"OlderDamagedTableAndLogAreReplaced",
     OlderDamagedTableAndLogAside,
     nullptr,
     {},
     AfterMove::kReplaced,
     nullptr,
     0},
    {"TableJoinsItsLogLeftAside",
     LogAlreadyAsideOnItsOwn,
     nullptr,
     {},
     AfterMove::kReplaced,
     nullptr,
     0},
    {"LogHeldNothingMoves",
     NothingAside,
     "PELRAX_JSON.sqlite-wal",
     {},
     AfterMove::kNothingMoved,
     "PELRAX_JSON.sqlite-wal",
     kImmutableMove},
    {"TableHeldTheLogComesBack",
     NothingAside,
     "PELRAX_JSON.sqlite",
     {},
     AfterMove::kNothingMoved,
     "PELRAX_JSON.sqlite",
     kImmutableMove},
    {"LogMoveRefused",
     NothingAside,
     nullptr,
     {platform::CopyFileTo, LogRefused},
     AfterMove::kNothingMoved,
     "PELRAX_JSON.sqlite-wal",
     kMoveRefused},
    {"TableMoveRefusedTheLogComesBack",
     NothingAside,
     nullptr,
     {platform::CopyFileTo, TableRefused},
     AfterMove::kNothingMoved,
     "PELRAX_JSON.sqlite",
     kMoveRefused},
    // A damage met while the table is held keeps the older damaged pair as
    // it was: the box says that nothing was moved or removed.
    {"OlderDamagedPairStaysWhenTheTableIsHeld",
     OlderDamagedTableAndLogAside,
     nullptr,
     {platform::CopyFileTo, TableRefused},
     AfterMove::kNothingMoved,
     "PELRAX_JSON.sqlite",
     kMoveRefused},
    {"LogCannotComeBack",
     NothingAside,
     nullptr,
     {platform::CopyFileTo, TableAndLogStuck},
     AfterMove::kLogAlone,
     "PELRAX_JSON.sqlite",
     kMoveRefused},
};

class MoveAsideTest : public ::testing::TestWithParam<MoveAsideCase> {};

TEST_P(MoveAsideTest, TheTableAndItsLogStayTogetherAndTheBoxSaysWhere) {
  const MoveAsideCase& test = GetParam();
  ScratchFolder scratch;
  const auto& folder = scratch.path();
  LeaveTableAsAKilledRunLeavesIt(folder);
  const std::string tableBefore = ReadBytes(TableFile(folder));
  const std::string logBefore = ReadBytes(LogFile(folder));
  test.before(folder);
  const auto bytesIfThere = [](const std::filesystem::path& path) {
    return std::filesystem::exists(path) ? std::optional(ReadBytes(path)) : std::nullopt;
  };
  const std::optional<std::string> olderAside = bytesIfThere(AsideFile(folder));
  const std::optional<std::string> olderAsideLog = bytesIfThere(AsideLogFile(folder));
  const StoreError damage(StoreFailure::kDamaged, "damaged\n(SQLite 11: malformed)");

  std::optional<testing::ImmutableMark> held;
  if (test.heldFile != nullptr) {
    held.emplace(folder / test.heldFile);
    if (!held->Made()) GTEST_SKIP() << "this file system has no immutable flag";
  }
  FieldDatabase database;
  database.SetDirectory(folder);
  const std::string shown =
      ReplaceDamagedFieldDatabase(database, damage, kLoadButtonText, test.calls);
  if (held) held->TakeOff();

  const std::string table = TableFileText(folder);
  const std::string aside = DamagedFileText(folder);
  const std::string reason = platform::SystemErrorText(test.error);
  switch (test.after) {
    case AfterMove::kReplaced:
      EXPECT_EQ(shown, *ReplacedMessage(folder) + "\n(SQLite 11: malformed)");
      EXPECT_TRUE(database.IsOpen());
      EXPECT_TRUE(testing::KeysOf(database).empty());
      database.Close();
      EXPECT_EQ(ReadBytes(AsideFile(folder)), tableBefore);
      EXPECT_EQ(ReadBytes(AsideLogFile(folder)), logBefore);
      // Whoever looks into the damaged table finds every row stored in it.
      EXPECT_EQ(testing::KeysOfTableFile(AsideFile(folder), AsideLogFile(folder)), EveryKey());
      return;
    case AfterMove::kNothingMoved:
      EXPECT_EQ(shown, FillIn(kDamagedTableStaysMessage,
                              {table, aside, PathText(folder / test.refusedFile), reason}) +
                           "\n(SQLite 11: malformed)");
      EXPECT_FALSE(database.IsOpen());
      EXPECT_EQ(ReadBytes(TableFile(folder)), tableBefore);
      EXPECT_EQ(ReadBytes(LogFile(folder)), logBefore);
      EXPECT_EQ(bytesIfThere(AsideFile(folder)), olderAside);
      EXPECT_EQ(bytesIfThere(AsideLogFile(folder)), olderAsideLog);
      for (const std::string& name : testing::FolderListing(folder)) {
        EXPECT_FALSE(name.ends_with(".aeldre")) << "left under another name: " << name;
      }
      // The next start, once the other program let go, has every row.
      OpenFieldDatabase(database, folder);
      EXPECT_EQ(testing::KeysOf(database), EveryKey());
      return;
    case AfterMove::kLogAlone:
      EXPECT_EQ(shown, FillIn(kDamagedTableLogAloneMessage,
                              {table, aside, PathText(AsideLogFile(folder)), reason}) +
                           "\n(SQLite 11: malformed)");
      EXPECT_FALSE(database.IsOpen());
      EXPECT_EQ(ReadBytes(TableFile(folder)), tableBefore);
      EXPECT_EQ(ReadBytes(AsideLogFile(folder)), logBefore);
      // Moved as the box says, the table lies by its log with every row.
      ASSERT_EQ(platform::MoveOver(TableFile(folder), AsideFile(folder)), 0);
      EXPECT_EQ(testing::KeysOfTableFile(AsideFile(folder), AsideLogFile(folder)), EveryKey());
      return;
  }
}

INSTANTIATE_TEST_SUITE_P(Store, MoveAsideTest, ::testing::ValuesIn(kMoveAsideCases),
                         [](const auto& row) { return std::string(row.param.name); });

// A file of the table that the system refuses the program at the start: the
// box names that file, the table's or its log, not the folder.
using Marks = std::vector<std::unique_ptr<testing::ImmutableMark>>;

struct RefusedFileCase {
  const char* name;
  // Makes the files, with the marks that must last while the table opens in
  // marks; false where the file system cannot make them.
  std::function<bool(const std::filesystem::path& folder, Marks& marks)> prepare;
  bool asOtherUser;  // the start runs as a user without root's rights
  const char* named;
};

void PrintTo(const RefusedFileCase& test, std::ostream* out) {
  *out << test.name;
}

// Whether a file's mode bits bind a user other than root: POSIX. (Wine lets
// a program that runs as root write a file marked read-only.)
#ifdef _WIN32
constexpr bool kModeBitsBind = false;
#else
constexpr bool kModeBitsBind = true;
#endif

bool MarkImmutable(const std::filesystem::path& path, Marks& marks) {
  marks.push_back(std::make_unique<testing::ImmutableMark>(path));
  return marks.back()->Made();
}

const RefusedFileCase kRefusedFileCases[] = {
    {"LogMarkedImmutable",
     [](const auto& folder, Marks& marks) {
       LeaveTableAsAKilledRunLeavesIt(folder);
       return MarkImmutable(LogFile(folder), marks);
     },
     false, "PELRAX_JSON.sqlite-wal"},
    {"TableMarkedImmutable",
     [](const auto& folder, Marks& marks) {
       LeaveTableWithRows(folder, 3);
       return MarkImmutable(TableFile(folder), marks);
     },
     false, "PELRAX_JSON.sqlite"},
    {"LogReadOnlyForTheUser",
     [](const auto& folder, Marks&) {
       if (!kModeBitsBind) return false;
       LeaveTableAsAKilledRunLeavesIt(folder);
       using std::filesystem::perms;
       std::filesystem::permissions(folder, perms::all);
       std::filesystem::permissions(TableFile(folder), perms::owner_read | perms::owner_write |
                                                           perms::others_read |
                                                           perms::others_write);
       std::filesystem::permissions(LogFile(folder), perms::owner_read | perms::others_read);
       return true;
     },
     true, "PELRAX_JSON.sqlite-wal"},
    // The table is its owner's alone: another user of the till cannot read it.
    {"TableOfAnotherUser",
     [](const auto& folder, Marks&) {
       if (!kModeBitsBind) return false;
       LeaveTableWithRows(folder, 3);
       return true;
     },
     true, "PELRAX_JSON.sqlite"},
};

class RefusedFileTest : public ::testing::TestWithParam<RefusedFileCase> {};

TEST_P(RefusedFileTest, TheBoxNamesTheRefusedFile) {
  const RefusedFileCase& test = GetParam();
  ScratchFolder scratch;
  const auto& folder = scratch.path();
  Marks marks;
  if (!test.prepare(folder, marks)) GTEST_SKIP() << "this system cannot make the refusal";
  const std::string tableBefore = ReadBytes(TableFile(folder));

  FieldDatabase database;
  std::optional<StoreError> raised;
  {
    testing::UnprivilegedUser user(test.asOtherUser);
    ASSERT_TRUE(!test.asOtherUser || user.Active());
    try {
      OpenOrReplaceFieldDatabase(database, folder, kLoadButtonText);
    } catch (const StoreError& error) {
      raised = error;
    }
  }
  ASSERT_TRUE(raised) << "the table opened";
  EXPECT_EQ(raised->Failure(), StoreFailure::kFileNotWritable) << raised->what();
  EXPECT_EQ(FirstLine(raised->what()),
            FillIn(kFileNotWritableMessage, {PathText(folder / test.named)}));
  EXPECT_THAT(raised->what(), HasSubstr("\n(SQLite "));
  EXPECT_FALSE(database.IsOpen());
  EXPECT_EQ(ReadBytes(TableFile(folder)), tableBefore);
  EXPECT_FALSE(std::filesystem::exists(AsideFile(folder)));
}

INSTANTIATE_TEST_SUITE_P(Store, RefusedFileTest, ::testing::ValuesIn(kRefusedFileCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace pelrax
