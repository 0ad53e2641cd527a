// The replace under the setup file on every system: the old file kept as
// the backup, and whatever the system's swap step leaves after a failure
// mended into one whole file.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "platform/file_error.h"
#include "platform/file_replace.h"
#include "platform/file_system.h"
#include "platform/retry_waits.h"
#include "platform/temporary_names.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace pelrax {
namespace {

using testing::FolderListing;
using testing::ReadBytes;
using testing::WriteBytes;

// A refusal, as each system numbers it: on Windows the failures that
// ReplaceFileW documents, with what each leaves on disk.
#ifdef _WIN32
constexpr int kRefusedBeforeAnyMove = 1175;  // ERROR_UNABLE_TO_REMOVE_REPLACED
constexpr int kRefusedAfterBackup = 1177;    // ERROR_UNABLE_TO_MOVE_REPLACEMENT_2
constexpr int kRefusedNothingMoved = 1176;   // ERROR_UNABLE_TO_MOVE_REPLACEMENT
#else
constexpr int kRefusedBeforeAnyMove = EIO;
constexpr int kRefusedAfterBackup = EIO;
constexpr int kRefusedNothingMoved = EIO;
#endif

// Swap steps that fail as the system documents, with what each leaves.
int NothingMoved(const std::filesystem::path&, const std::filesystem::path&,
                 const std::filesystem::path&, const platform::FileCalls&) {
  return kRefusedNothingMoved;
}

int CannotRemoveTheOld(const std::filesystem::path&, const std::filesystem::path&,
                       const std::filesystem::path&, const platform::FileCalls&) {
  return kRefusedBeforeAnyMove;
}

int OldBecameTheBackupThenStopped(const std::filesystem::path& target, const std::filesystem::path&,
                                  const std::filesystem::path& backup, const platform::FileCalls&) {
  platform::MoveOver(target, backup);
  return kRefusedAfterBackup;
}

int OldGoneWithoutBackup(const std::filesystem::path& target, const std::filesystem::path&,
                         const std::filesystem::path& backup, const platform::FileCalls&) {
  platform::RemoveFile(backup);
  platform::RemoveFile(target);
  return kRefusedAfterBackup;
}

int WentThroughButSaidNo(const std::filesystem::path& target,
                         const std::filesystem::path& replacement,
                         const std::filesystem::path& backup, const platform::FileCalls& calls) {
  platform::SystemSwap(target, replacement, backup, calls);
  return kRefusedNothingMoved;
}

class SafeReplaceTest : public ::testing::Test {
 protected:
  std::filesystem::path Target() const { return folder.path() / "PELRAX_INTG.json"; }
  std::filesystem::path Backup() const { return folder.path() / "PELRAX_INTG.json.bak"; }
  testing::ScratchFolder folder;
};

TEST_F(SafeReplaceTest, EachSaveKeepsTheFileItReplacedAsTheBackup) {
  WriteBytes(Target(), "first\r\n");
  platform::ReplaceFileContent(Target(), "second\r\n");
  EXPECT_EQ(ReadBytes(Target()), "second\r\n");
  EXPECT_EQ(ReadBytes(Backup()), "first\r\n");

  platform::ReplaceFileContent(Target(), "third\r\n");
  EXPECT_EQ(ReadBytes(Target()), "third\r\n");
  EXPECT_EQ(ReadBytes(Backup()), "second\r\n");
  EXPECT_EQ(FolderListing(folder.path()),
            (std::set<std::string>{"PELRAX_INTG.json", "PELRAX_INTG.json.bak"}));
}

struct FailedSwap {
  const char* name;
  platform::SwapStep swap;
  bool newContentInPlace;  // otherwise the old content, and the save fails
};

class FailedSwapTest : public SafeReplaceTest, public ::testing::WithParamInterface<FailedSwap> {};

TEST_P(FailedSwapTest, LeavesOneWholeFileAndNoTemporaryFile) {
  WriteBytes(Backup(), "older\r\n");
  WriteBytes(Target(), "old\r\n");
  bool failed = false;
  try {
    platform::ReplaceFileContent(Target(), "new\r\n", platform::WriteAllToFile, GetParam().swap);
  } catch (const platform::FileError&) {
    failed = true;
  }
  ASSERT_TRUE(platform::FileExists(Target())) << "no setup file after the failed swap";
  EXPECT_EQ(ReadBytes(Target()), GetParam().newContentInPlace ? "new\r\n" : "old\r\n");
  EXPECT_EQ(failed, !GetParam().newContentInPlace);
  EXPECT_FALSE(platform::HasLeftoverTemporaryFiles(Target()));

  // The next save goes through as usual.
  platform::ReplaceFileContent(Target(), "next\r\n");
  EXPECT_EQ(ReadBytes(Target()), "next\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    SwapFailures, FailedSwapTest,
    ::testing::Values(FailedSwap{"NothingMoved", NothingMoved, false},
                      FailedSwap{"CannotRemoveTheOld", CannotRemoveTheOld, false},
                      FailedSwap{"OldBecameTheBackupThenStopped", OldBecameTheBackupThenStopped,
                                 false},
                      FailedSwap{"OldGoneWithoutBackup", OldGoneWithoutBackup, true},
                      FailedSwap{"WentThroughButSaidNo", WentThroughButSaidNo, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(SafeReplaceTest, AMissingFileWithOnlyABackupStaysMissing) {
  // The user removed the setup file: a save must still fail, not bring back
  // the backup.
  WriteBytes(Backup(), "old\r\n");
  EXPECT_THROW(platform::ReplaceFileContent(Target(), "new\r\n"), platform::FileError);
  EXPECT_FALSE(platform::FileExists(Target()));
  EXPECT_EQ(ReadBytes(Backup()), "old\r\n");
}

TEST(RetryWaits, StartShortGrowAndStopAtTheBudget) {
  platform::RetryWaits waits(platform::kSaveLockBudget);
  std::chrono::milliseconds total{0};
  std::vector<long> each;
  while (const auto wait = waits.Next()) {
    each.push_back(static_cast<long>(wait->count()));
    total += *wait;
  }
  EXPECT_EQ(each.front(), 10);
  EXPECT_EQ(each[1], 20);
  EXPECT_EQ(each.back(), 250);
  EXPECT_GE(total, platform::kSaveLockBudget);
  EXPECT_LT(total, platform::kSaveLockBudget + std::chrono::milliseconds(250));
}

}  // namespace
}  // namespace pelrax
