// The writer under faults from outside: a process killed in the middle of
// saving, and a disk that runs full.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "commands/setup_file_values.h"
#include "setupfile/setup_file.h"
#include "setupfile/setup_file_error.h"
#include "store/catalogue.h"
#include "store/field_database_setup.h"
#include "support/file_bytes.h"
#include "support/fixed_clock.h"
#include "support/scratch_folder.h"
#include "support/table_builder.h"

namespace pelrax {
namespace {

using testing::FixedClock;
using testing::FolderListing;
using testing::ReadBytes;
using testing::RunInChild;
using testing::SetValue;
using testing::WriteBytes;

void OpenWithCatalogue(FieldDatabase& database, const std::filesystem::path& folder) {
  OpenFieldDatabase(database, folder);
  FillCatalogue(database);
}

std::vector<std::string> Keys(FieldDatabase& database) {
  return testing::KeysOf(database);
}

// Saves with firmanavn A and B by turns until it is killed; tells the parent
// on ready once the database is open.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& folder, int ready) {
  FieldDatabase database;
  OpenFieldDatabase(database, folder);
  const char byte = 1;
  if (::write(ready, &byte, 1) != 1) ::_exit(2);
  // FixedClock gives each save the same stamp, so the file can take only two contents, one for A
  // and one for B, and the parent knows both.
  for (;;) {
    for (const char* value : {"A", "B"}) {
      SetValue(database, "firmanavn", value);
      testing::WriteTableToSetupFile(database, FixedClock());
    }
  }
}

// Both complete texts are made first, without a kill. Each of the 200 rounds then forks a saver,
// kills it after a random delay and checks the file and the table. The rounds share one folder, so
// each starts from what the last kill left.
TEST(KilledSaveTest, LeavesTheCompleteOldOrNewFileAndTheWholeTable) {
  testing::ScratchFolder folder;
  const auto setupFile = SetupFilePath(folder.path());
  std::string textA;
  std::string textB;
  std::vector<std::string> keys;
  {
    // The database closes at the end of this block, because an open SQLite connection must not be
    // carried through fork.
    FieldDatabase database;
    OpenWithCatalogue(database, folder.path());
    keys = Keys(database);
    // A save replaces an existing setup file and does not create a missing one, so an empty one
    // comes first.
    WriteBytes(setupFile, "");
    SetValue(database, "firmanavn", "A");
    testing::WriteTableToSetupFile(database, FixedClock());
    textA = ReadBytes(setupFile);
    SetValue(database, "firmanavn", "B");
    testing::WriteTableToSetupFile(database, FixedClock());
    textB = ReadBytes(setupFile);
  }
  ASSERT_NE(textA, textB);

  std::mt19937 random(1312);
  // A save takes a few milliseconds; the kills fall anywhere in the first few.
  std::uniform_int_distribution<int> delayMicroseconds(0, 6000);
  for (int kill = 0; kill < 200; ++kill) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child must not get past this block: a return or an escaped exception would run the rest
    // of the test in a second process.
    if (child == 0) {
      ::close(ready[0]);
      try {
        SaveUntilKilled(folder.path(), ready[1]);
      } catch (const std::exception& error) {
        std::fprintf(stderr, "saving child failed: %s\n", error.what());
      }
      ::_exit(1);
    }
    ::close(ready[1]);
    char byte = 0;
    // The parent's own write end is closed by now, so read returns 0 if the child dies before it
    // is ready, instead of waiting for ever.
    const bool started = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    // A signal can interrupt waitpid, which then returns -1 and is called again. Once it succeeds
    // the child is gone and no longer writes to the folder.
    while (::waitpid(child, &status, 0) < 0) {
    }
    ASSERT_TRUE(started && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the saving child ended by itself before kill " << kill;

    const std::string text = ReadBytes(setupFile);
    // A kill before the first save leaves the text of the round before, so either text is right in
    // any round; an empty or partly written file is neither.
    ASSERT_TRUE(text == textA || text == textB) << "after kill " << kill << " the file holds:\n"
                                                << text;
    FieldDatabase database;
    OpenFieldDatabase(database, folder.path());
    ASSERT_EQ(Keys(database), keys) << "after kill " << kill;
  }

  // The next save clears what the kills left, and keeps the backup.
  FieldDatabase database;
  OpenFieldDatabase(database, folder.path());
  testing::WriteTableToSetupFile(database, FixedClock());
  for (const std::string& name : FolderListing(folder.path())) {
    EXPECT_TRUE(name == "PELRAX_INTG.json" || name == "PELRAX_INTG.json.bak" ||
                name.starts_with("PELRAX_JSON.sqlite"))
        << "left behind: " << name;
  }
}

constexpr int kCannotMount = 77;

// A private tmpfs of 1 MiB over folder, seen by this process only.
bool MountTinyFileSystem(const std::filesystem::path& folder) {
  if (::unshare(CLONE_NEWNS) != 0) return false;
  // Mounts may be shared between namespaces, so the whole tree is made private first; otherwise
  // the tmpfs could also show up outside this process.
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
  return ::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m,mode=0700") == 0;
}

// Fills the file system until it is full, then gives back room for `room`
// bytes.
void FillUpLeaving(const std::filesystem::path& filler, off_t room) {
  const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  const std::string block(4096, 'f');
  off_t size = 0;
  for (;;) {
    const ssize_t done = ::write(fd, block.data(), block.size());
    if (done <= 0) break;
    size += done;
  }
  EXPECT_EQ(errno, ENOSPC);
  // Adding up what write reports gives the exact size even after a short write. With 40960 bytes
  // written and a room of 8192, the file is cut to 32768.
  ASSERT_EQ(::ftruncate(fd, size > room ? size - room : 0), 0);
  ::close(fd);
}

TEST(FullDiskTest, SaveFailsWithTheErrorFormAndKeepsTheOldFile) {
  testing::ScratchFolder folder;
  // The mount namespace belongs to the child, so the full file system goes away when the child
  // ends.
  const int status = RunInChild([&folder] {
    if (!MountTinyFileSystem(folder.path())) return kCannotMount;
    const auto setupFile = SetupFilePath(folder.path());
    FieldDatabase database;
    OpenWithCatalogue(database, folder.path());
    // Long values make a file of some 12 KB, more than the room left.
    for (const auto& key : Keys(database)) {
      if (key.rfind("notat_", 0) != 0) SetValue(database, key, std::string(200, 'v'));
    }
    WriteBytes(setupFile, "old\r\n");
    FillUpLeaving(folder.path() / "filler", 8192);
    // Listed after the filler is made, so that a difference after the failed save can only be a
    // file that the save left or removed.
    const auto listing = FolderListing(folder.path());
    try {
      testing::WriteTableToSetupFile(database, FixedClock());
      ADD_FAILURE() << "the save did not fail";
    } catch (const SetupFileError& error) {
      EXPECT_EQ(std::string(error.what()),
                "No space left on device\r\n[" + setupFile.string() + "]");
    }
    EXPECT_EQ(FolderListing(folder.path()), listing);
    EXPECT_EQ(ReadBytes(setupFile), "old\r\n");
    return 0;
  });
  if (status == kCannotMount) {
    GTEST_SKIP()
        << "no private tmpfs can be mounted here; the write seam test covers the full disk";
  }
  EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace pelrax
