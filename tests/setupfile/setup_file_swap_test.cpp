// The save's swap on the real files, with a call of it failing, or another
// program acting, between two of its steps: the setup file holds what it
// held or the new setup, never an older backup; the backup holds the file
// replaced or is unchanged; and the save says what happened.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "platform/file_replace.h"
#include "platform/file_system.h"
#include "platform/system_error_text.h"
#include "setupfile/setup_file.h"
#include "setupfile/setup_file_error.h"
#include "setupfile/setup_file_replace.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/system_errors.h"
#include "text/danish_texts.h"

namespace pelrax {
namespace {

using testing::FolderListing;
using testing::ReadBytes;
using testing::WriteBytes;

// A refusal that is no brief lock, and one that Windows also gives for a
// brief lock, which a swap that lost the file must not wait out.
constexpr int kRefusedForGood = testing::kWriteProtected;
using testing::kAccessDenied;

constexpr const char* kOlder = "older\r\n";
constexpr const char* kOld = "old\r\n";
constexpr const char* kNew = "new\r\n";
constexpr const char* kOtherProgramsBytes = "written by another program\r\n";

// How many moves onto the setup file the swap and its mend have made.
int movesOntoTheFile = 0;

bool FirstMoveOntoTheFile(const std::filesystem::path& to) {
  return to.filename() == kSetupFileName && ++movesOntoTheFile == 1;
}

int RefuseTheCopy(const std::filesystem::path&, const std::filesystem::path&) {
  return kRefusedForGood;
}

int RemoveTheFileThenCopy(const std::filesystem::path& from, const std::filesystem::path& to) {
  platform::RemoveFile(from);
  return platform::CopyFileTo(from, to);
}

int RefuseTheRename(const std::filesystem::path& from, const std::filesystem::path& to) {
  return FirstMoveOntoTheFile(to) ? kRefusedForGood : platform::MoveOver(from, to);
}

// A rename on a network share that removes the file it replaces, then fails.
int RemoveTheFileThenRefuse(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (!FirstMoveOntoTheFile(to)) return platform::MoveOver(from, to);
  platform::RemoveFile(to);
  return kAccessDenied;
}

// A clean-up of "*.tmp", or a scanner that quarantines a file holding a
// password.
int RemoveTheNewFileThenRename(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (FirstMoveOntoTheFile(to)) platform::RemoveFile(from);
  return platform::MoveOver(from, to);
}

int RenameThenSayNo(const std::filesystem::path& from, const std::filesystem::path& to) {
  const bool first = FirstMoveOntoTheFile(to);
  const int error = platform::MoveOver(from, to);
  return first && error == 0 ? kRefusedForGood : error;
}

int RenameThenAnotherProgramWrites(const std::filesystem::path& from,
                                   const std::filesystem::path& to) {
  const bool first = FirstMoveOntoTheFile(to);
  const int error = platform::MoveOver(from, to);
  if (first && error == 0) WriteBytes(to, kOtherProgramsBytes);
  return error;
}

// What the save says: nothing (it stands), the system's text for a code, or
// one of the program's texts where another program acted.
struct SaysWhat {
  int systemError = 0;
  const char* text = nullptr;
};

struct SwapCase {
  const char* name;
  platform::FileCalls calls;
  std::optional<std::string> fileAfter;  // none: no setup file
  std::string backupAfter;
  bool newContentKept;  // in PELRAX_INTG.json.new
  SaysWhat says;
  friend void PrintTo(const SwapCase& c, std::ostream* os) { *os << c.name; }
};

class SetupFileSwapTest : public ::testing::TestWithParam<SwapCase> {
 protected:
  void SetUp() override {
    movesOntoTheFile = 0;
    WriteBytes(Backup(), kOlder);
    WriteBytes(SetupFile(), kOld);
  }
  std::filesystem::path SetupFile() const { return SetupFilePath(folder.path()); }
  std::filesystem::path Backup() const { return folder.path() / "PELRAX_INTG.json.bak"; }
  std::filesystem::path Kept() const { return folder.path() / "PELRAX_INTG.json.new"; }

  // The error's message as the error box shows it (before its full stop).
  std::string Expected(const SaysWhat& says) const {
    std::string text =
        says.text != nullptr ? says.text : platform::SystemErrorText(says.systemError);
    text += "\r\n[" + SetupFile().string() + "]";
    if (GetParam().newContentKept) {
      text += std::string("\r\n") + kNewContentKeptText + "[" + Kept().string() + "]";
    }
    return text;
  }

  testing::ScratchFolder folder;
};

TEST_P(SetupFileSwapTest, TheFileIsTheOldOrTheNewAndTheSaveTellsTheTruth) {
  const SwapCase& c = GetParam();
  std::optional<std::string> message;
  try {
    const std::optional<std::string> backupRefusal = ReplaceSetupFile(
        SetupFile(), kNew, platform::WriteAllToFile, platform::SystemSwap, c.calls);
    EXPECT_FALSE(backupRefusal) << *backupRefusal;
  } catch (const SetupFileError& error) {
    message = error.what();
  }

  const bool stands = c.says.systemError == 0 && c.says.text == nullptr;
  if (stands) {
    EXPECT_FALSE(message) << "the save failed: " << *message;
  } else {
    ASSERT_TRUE(message) << "the save reported success";
    EXPECT_EQ(*message, Expected(c.says));
  }
  if (c.fileAfter) {
    ASSERT_TRUE(platform::FileExists(SetupFile())) << "no setup file";
    EXPECT_EQ(ReadBytes(SetupFile()), *c.fileAfter);
  } else {
    EXPECT_FALSE(platform::FileExists(SetupFile())) << ReadBytes(SetupFile());
  }
  EXPECT_EQ(ReadBytes(Backup()), c.backupAfter);
  std::set<std::string> expected{"PELRAX_INTG.json.bak"};
  if (c.fileAfter) expected.insert("PELRAX_INTG.json");
  if (c.newContentKept) {
    expected.insert("PELRAX_INTG.json.new");
    EXPECT_EQ(ReadBytes(Kept()), kNew);
  }
  EXPECT_EQ(FolderListing(folder.path()), expected);
}

INSTANTIATE_TEST_SUITE_P(Faults, SetupFileSwapTest,
                         ::testing::Values(SwapCase{"CopyRefused",
                                                    {.copy = RefuseTheCopy},
                                                    kOld,
                                                    kOlder,
                                                    false,
                                                    {.systemError = kRefusedForGood}},
                                           SwapCase{"RenameRefused",
                                                    {.move = RefuseTheRename},
                                                    kOld,
                                                    kOlder,
                                                    false,
                                                    {.systemError = kRefusedForGood}},
                                           SwapCase{"FileRemovedDuringTheCopy",
                                                    {.copy = RemoveTheFileThenCopy},
                                                    std::nullopt,
                                                    kOlder,
                                                    true,
                                                    {.text = kSetupFileGoneMessage}},
                                           SwapCase{"RenameRemovesTheFileThenFails",
                                                    {.move = RemoveTheFileThenRefuse},
                                                    kOld,
                                                    kOlder,
                                                    false,
                                                    {.systemError = kAccessDenied}},
                                           SwapCase{"NewFileRemovedBeforeTheRename",
                                                    {.move = RemoveTheNewFileThenRename},
                                                    kOld,
                                                    kOlder,
                                                    true,
                                                    {.text = kNewFileGoneMessage}},
                                           SwapCase{"RenameSaysNoAfterItWentThrough",
                                                    {.move = RenameThenSayNo},
                                                    kNew,
                                                    kOld,
                                                    false,
                                                    {}},
                                           SwapCase{"FileChangedAfterTheSwap",
                                                    {.move = RenameThenAnotherProgramWrites},
                                                    kOtherProgramsBytes,
                                                    kOld,
                                                    true,
                                                    {.text = kOtherContentMessage}}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace pelrax
