// The save's lock on a till's folder: one holder at a time, let go with its
// owner, taken through a lock file that someone marked read-only, and a
// folder that allows no lock file leaves the save to meet the folder itself.
#include "platform/save_lock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>

#include "support/file_bytes.h"
#include "support/immutable_mark.h"
#include "support/scratch_folder.h"

namespace pelrax::platform {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

class SaveLockTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::WriteBytes(target, "{\r\n}\r\n"); }

  testing::ScratchFolder folder;
  const fs::path target = folder.path() / "PELRAX_INTG.json";
};

TEST_F(SaveLockTest, OneHolderAtATimeAndTheNextOnceItIsLetGo) {
  std::optional<SaveLock> first = SaveLock::Take(target, milliseconds(0));
  ASSERT_TRUE(first && first->Holds());
  EXPECT_TRUE(fs::exists(SaveLockPathOf(target)));
  // Within one program too, as two saves of the window and a test are.
  EXPECT_FALSE(SaveLock::Take(target, milliseconds(50)));

  SaveLock moved = std::move(*first);
  first.reset();
  EXPECT_FALSE(SaveLock::Take(target, milliseconds(0))) << "a moved lock was let go";

  moved = SaveLock::Unlocked();
  const std::optional<SaveLock> next = SaveLock::Take(target, milliseconds(0));
  ASSERT_TRUE(next);
  EXPECT_TRUE(next->Holds());
  // The lock file stays for the next save.
  EXPECT_TRUE(fs::exists(SaveLockPathOf(target)));
}

TEST_F(SaveLockTest, ALockFileMarkedReadOnlyStillLocks) {
  testing::WriteBytes(SaveLockPathOf(target), "");
  fs::permissions(SaveLockPathOf(target), fs::perms::owner_read | fs::perms::group_read);
  const std::optional<SaveLock> first = SaveLock::Take(target, milliseconds(0));
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->Holds());
  EXPECT_FALSE(SaveLock::Take(target, milliseconds(0)));
  // The scratch folder's clean-up cannot remove a read-only file on Windows.
  fs::permissions(SaveLockPathOf(target), fs::perms::owner_write, fs::perm_options::add);
}

// A folder that no file may be added to: the lock holds nothing, and the
// save goes on to fail at its own temporary file, with the system's words.
TEST_F(SaveLockTest, AFolderWithoutRoomForTheLockFileGivesALockThatHoldsNothing) {
  const testing::ImmutableMark locked(folder.path());
  if (!locked.Made()) GTEST_SKIP() << "no immutable flag here";
  const std::optional<SaveLock> lock = SaveLock::Take(target, milliseconds(0));
  ASSERT_TRUE(lock);
  EXPECT_FALSE(lock->Holds());
  EXPECT_FALSE(fs::exists(SaveLockPathOf(target)));
}

}  // namespace
}  // namespace pelrax::platform
