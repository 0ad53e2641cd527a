// The safe replace under the setup file writer, with a write that fails as a
// full disk does.
#include "platform/file_replace.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "platform/file_error.h"
#include "setupfile/setup_file_error.h"
#include "setupfile/setup_file_replace.h"
#include "support/file_bytes.h"
#include "support/fixed_clock.h"
#include "support/scratch_folder.h"
#include "support/table_builder.h"

namespace pelrax {
namespace {

using testing::FolderListing;
using testing::ReadBytes;
using testing::WriteBytes;

// Writes the first half, then finds the disk full.
void WriteHalfThenFindTheDiskFull(platform::NativeFile file, std::string_view bytes) {
  platform::WriteAllToFile(file, bytes.substr(0, bytes.size() / 2));
  throw platform::FileError(ENOSPC);
}

mode_t modeWhileWriting = 0;

void WriteAndRecordTheMode(platform::NativeFile file, std::string_view bytes) {
  struct stat info {};
  ASSERT_EQ(::fstat(file, &info), 0);
  modeWhileWriting = info.st_mode & 0777;
  platform::WriteAllToFile(file, bytes);
}

class FileReplaceTest : public ::testing::Test {
 protected:
  std::filesystem::path Target() const { return folder.path() / "PELRAX_INTG.json"; }
  testing::ScratchFolder folder;
};

TEST_F(FileReplaceTest, FullDiskFailsWithTheErrorFormAndChangesNothing) {
  WriteBytes(Target(), "old\r\n");
  const auto listing = FolderListing(folder.path());
  try {
    ReplaceSetupFile(Target(), std::string(10000, 'n'), WriteHalfThenFindTheDiskFull);
    ADD_FAILURE() << "the replace did not fail";
  } catch (const SetupFileError& error) {
    EXPECT_EQ(std::string(error.what()), "No space left on device\r\n[" + Target().string() + "]");
  }
  EXPECT_EQ(FolderListing(folder.path()), listing);
  EXPECT_EQ(ReadBytes(Target()), "old\r\n");
}

TEST_F(FileReplaceTest, NewContentIsWrittenForTheOwnerOnlyThenGetsTheOldPermissions) {
  WriteBytes(Target(), "old\r\n");
  std::filesystem::permissions(Target(), std::filesystem::perms(0644));
  platform::ReplaceFileContent(Target(), "new\r\n", WriteAndRecordTheMode);
  EXPECT_EQ(modeWhileWriting, 0600u);
  EXPECT_EQ(std::filesystem::status(Target()).permissions(), std::filesystem::perms(0644));
  EXPECT_EQ(ReadBytes(Target()), "new\r\n");
  EXPECT_EQ(FolderListing(folder.path()),
            (std::set<std::string>{"PELRAX_INTG.json", "PELRAX_INTG.json.bak"}));
}

TEST_F(FileReplaceTest, FolderInPlaceOfTheFileFailsAndLeavesNoTemporaryFile) {
  std::filesystem::create_directory(Target());
  const auto listing = FolderListing(folder.path());
  EXPECT_THROW(platform::ReplaceFileContent(Target(), "new\r\n"), platform::FileError);
  EXPECT_EQ(FolderListing(folder.path()), listing);
}

}  // namespace
}  // namespace pelrax
