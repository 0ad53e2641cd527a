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
#include "support/leftover_files.h"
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

// Swap steps that fail as the system documents, with what each leaves. A
// swap that loses the file is the real one, in tests/setupfile.
int NothingMoved(const std::filesystem::path&, const std::filesystem::path&,
                 const std::filesystem::path&, const platform::FileCalls&) {
  return kRefusedNothingMoved;
}

int CannotRemoveTheOld(const std::filesystem::path&, const std::filesystem::path&,
                       const std::filesystem::path&, const platform::FileCalls&) {
  return kRefusedBeforeAnyMove;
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
  EXPECT_EQ(ReadBytes(Backup()), GetParam().newContentInPlace ? "old\r\n" : "older\r\n");
  EXPECT_EQ(failed, !GetParam().newContentInPlace);
  EXPECT_FALSE(testing::HasLeftoverTemporaryFiles(Target()));

  // The next save goes through as usual.
  platform::ReplaceFileContent(Target(), "next\r\n");
  EXPECT_EQ(ReadBytes(Target()), "next\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    SwapFailures, FailedSwapTest,
    ::testing::Values(FailedSwap{"NothingMoved", NothingMoved, false},
                      FailedSwap{"CannotRemoveTheOld", CannotRemoveTheOld, false},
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

// A refusal that is no brief lock on either system.
#ifdef _WIN32
constexpr int kRefusedForGood = 19;  // ERROR_WRITE_PROTECT
#else
constexpr int kRefusedForGood = EROFS;
#endif

bool NamesFile(const std::filesystem::path& path, const char* name) {
  return path.filename() == name;
}

int RefuseMovesOntoTheBackup(const std::filesystem::path& from, const std::filesystem::path& to) {
  return NamesFile(to, "PELRAX_INTG.json.bak") ? kRefusedForGood : platform::MoveOver(from, to);
}

int RefuseMovesOntoTheFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  return NamesFile(to, "PELRAX_INTG.json") ? kRefusedForGood : platform::MoveOver(from, to);
}

int RefuseEveryMove(const std::filesystem::path&, const std::filesystem::path&) {
  return kRefusedForGood;
}

TEST_F(SafeReplaceTest, ABackupThatCannotBeReplacedLeavesTheSaveStandingAndSaysWhy) {
  WriteBytes(Backup(), "older\r\n");
  WriteBytes(Target(), "old\r\n");
  const int backupError = platform::ReplaceFileContent(
      Target(), "new\r\n", platform::WriteAllToFile, platform::SystemSwap,
      platform::FileCalls{.move = RefuseMovesOntoTheBackup});
  EXPECT_EQ(backupError, kRefusedForGood);
  EXPECT_EQ(ReadBytes(Target()), "new\r\n");
  EXPECT_EQ(ReadBytes(Backup()), "older\r\n");
  EXPECT_EQ(FolderListing(folder.path()),
            (std::set<std::string>{"PELRAX_INTG.json", "PELRAX_INTG.json.bak"}));
}

TEST_F(SafeReplaceTest, TheBackupsCopyLeftByAKilledSaveGivesWayToTheFreshOne) {
  WriteBytes(Target(), "old\r\n");
  WriteBytes(folder.path() / "PELRAX_INTG.json.bak.new", "what a killed save copied\r\n");
  std::filesystem::permissions(folder.path() / "PELRAX_INTG.json.bak.new",
                               std::filesystem::perms::owner_read);
  EXPECT_EQ(platform::ReplaceFileContent(Target(), "new\r\n"), 0);
  EXPECT_EQ(ReadBytes(Backup()), "old\r\n");
  EXPECT_EQ(FolderListing(folder.path()),
            (std::set<std::string>{"PELRAX_INTG.json", "PELRAX_INTG.json.bak"}));
}

// The real swap, whose rename removed the old file and then failed, with
// moves that can put neither the old file's copy nor the new content in its
// place: the error names the file that holds the new content, and no later
// save removes that file.
bool lostTheFile = false;
int (*movesAfterTheLoss)(const std::filesystem::path& from,
                         const std::filesystem::path& to) = nullptr;

int LoseTheFileThenMove(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (lostTheFile || !NamesFile(to, "PELRAX_INTG.json")) return movesAfterTheLoss(from, to);
  lostTheFile = true;
  platform::RemoveFile(to);
  return kRefusedAfterBackup;
}

struct NothingInPlaceCase {
  const char* name;
  int (*move)(const std::filesystem::path& from, const std::filesystem::path& to);
  bool keptAsNew;  // as PELRAX_INTG.json.new, else under its temporary name
};

class NothingInPlaceTest : public SafeReplaceTest,
                           public ::testing::WithParamInterface<NothingInPlaceCase> {};

TEST_P(NothingInPlaceTest, TheErrorNamesTheNewContentWhichNoLaterSaveRemoves) {
  WriteBytes(Backup(), "older\r\n");
  WriteBytes(Target(), "old\r\n");
  std::filesystem::path kept;
  lostTheFile = false;
  movesAfterTheLoss = GetParam().move;
  try {
    platform::ReplaceFileContent(Target(), "new\r\n", platform::WriteAllToFile,
                                 platform::SystemSwap,
                                 platform::FileCalls{.move = LoseTheFileThenMove});
    ADD_FAILURE() << "the replace did not fail";
  } catch (const platform::NothingInPlaceError& error) {
    EXPECT_EQ(error.Code(), kRefusedAfterBackup);
    kept = error.KeptName();
  }
  if (GetParam().keptAsNew) {
    EXPECT_EQ(kept, "PELRAX_INTG.json.new");
  } else {
    const std::u8string name = kept.u8string();
    EXPECT_TRUE(
        platform::IsTemporaryNameOf("PELRAX_INTG.json", std::string(name.begin(), name.end())))
        << kept;
  }
  EXPECT_EQ(ReadBytes(folder.path() / kept), "new\r\n");
  EXPECT_FALSE(platform::FileExists(Target()));

  // A save with the file still missing fails and leaves the new content.
  EXPECT_THROW(platform::ReplaceFileContent(Target(), "next\r\n"), platform::FileError);
  EXPECT_EQ(ReadBytes(folder.path() / kept), "new\r\n");
  if (GetParam().keptAsNew) {
    // Once the file is back, a save leaves it too.
    WriteBytes(Target(), "put back\r\n");
    platform::ReplaceFileContent(Target(), "next\r\n");
    EXPECT_EQ(ReadBytes(folder.path() / kept), "new\r\n");
  }
}

INSTANTIATE_TEST_SUITE_P(MovesRefused, NothingInPlaceTest,
                         ::testing::Values(NothingInPlaceCase{"OntoTheFile", RefuseMovesOntoTheFile,
                                                              true},
                                           NothingInPlaceCase{"Every", RefuseEveryMove, false}),
                         [](const auto& param) { return std::string(param.param.name); });

// Only what the system reports as not found counts as missing: a file that
// an error hides is never taken for gone and replaced by the backup.
struct MissingCase {
  const char* name;
  std::string relativePath;
  bool missing;
};

class IsMissingTest : public SafeReplaceTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(IsMissingTest, OnlyNotFoundCountsAsMissing) {
  WriteBytes(Target(), "old\r\n");
  EXPECT_EQ(platform::IsMissing(folder.path() / GetParam().relativePath), GetParam().missing);
}

const MissingCase kMissingCases[] = {
    MissingCase{"TheFile", "PELRAX_INTG.json", false},
    MissingCase{"AFileNotThere", "PELRAX_INTG.json.bak", true},
    MissingCase{"AFolderNotThere", "Kasse 2/PELRAX_INTG.json", true},
    MissingCase{"BelowAFile", "PELRAX_INTG.json/PELRAX_INTG.json", true},
#ifdef _WIN32
    MissingCase{"AnInvalidName", "PELRAX<INTG>.json", false},
#else
    MissingCase{"ANameTooLong", std::string(300, 'x'), false},
#endif
};

INSTANTIATE_TEST_SUITE_P(Paths, IsMissingTest, ::testing::ValuesIn(kMissingCases),
                         [](const auto& param) { return std::string(param.param.name); });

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
