// The store's failures as a till meets them, each made for real where the
// system allows it: what the user is told, and whether our table was moved
// aside. The setup file and other programs' files are never touched.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "store/field_table.h"
#include "store/store_error.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/table_builder.h"
#include "text/danish_texts.h"
#include "text/fill_in.h"

#ifndef _WIN32
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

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

// A folder that not even root can write to, as long as this lives. Made with
// the file system's immutable flag: running as root, mode bits stop nothing.
class UnwritableFolder {
 public:
  explicit UnwritableFolder(const std::filesystem::path& folder) : folder_(folder) {
    made_ = SetImmutable(true);
  }
  ~UnwritableFolder() {
    if (made_) SetImmutable(false);
  }
  UnwritableFolder(const UnwritableFolder&) = delete;
  UnwritableFolder& operator=(const UnwritableFolder&) = delete;
  bool Made() const { return made_; }

 private:
  bool SetImmutable(bool on) {
#ifdef _WIN32
    (void)on;
    return false;
#else
    const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
#endif
  }

  std::filesystem::path folder_;
  bool made_ = false;
};

// What the box says after a damaged table was replaced.
std::optional<std::string> ReplacedMessage(const std::filesystem::path& folder) {
  return FillIn(kDamagedTableReplacedMessage,
                {TableFileText(folder), DamagedFileText(folder), kLoadButtonText});
}

// A table of our own with rows in it, closed again, as a previous run leaves it.
void LeaveTableWithRows(const std::filesystem::path& folder, int rows) {
  FieldDatabase database;
  OpenFieldTable(database, folder);
  for (int i = 0; i < rows; ++i) {
    FieldRow row;
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "key_" + ...
    row.key = "key_";
    row.key += std::to_string(i);
    row.value = std::string(200, 'v');
    database.InsertRow(row);
  }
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
    shown = OpenOrReplaceFieldTable(database, folder);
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
  OpenFieldTable(first, folder.path());
  testing::InsertKeys(first, {"top"});

  FieldDatabase second;
  try {
    OpenOrReplaceFieldTable(second, folder.path());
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
    const UnwritableFolder locked(folder.path());
    if (!locked.Made()) GTEST_SKIP() << "this file system has no immutable flag";
    FieldDatabase database;
    try {
      OpenOrReplaceFieldTable(database, folder.path());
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
  OpenFieldTable(database, folder.path());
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
  OpenFieldTable(database, folder.path());
  testing::InsertKeys(database, {"top"});
  const StoreError damage(StoreFailure::kDamaged, "damaged\n(SQLite 11: malformed)");

  const std::string shown = ReplaceDamagedTable(database, damage);

  EXPECT_EQ(shown, FillIn(kDamagedTableReplacedMessage,
                          {TableFileText(folder.path()), DamagedFileText(folder.path()),
                           kLoadButtonText}) +
                       "\n(SQLite 11: malformed)");
  ASSERT_TRUE(database.IsOpen());
  EXPECT_TRUE(database.ReadRows().empty());
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "PELRAX_JSON.sqlite.beskadiget"));
}

}  // namespace
}  // namespace pelrax
