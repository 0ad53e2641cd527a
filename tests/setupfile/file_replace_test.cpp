// The safe replace under the setup file writer, with a write that fails as a
// full disk does.
#include "platform/file_replace.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <set>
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
  // Of 10000 bytes, 5000 really reach the file before the error, so the replace has a partly
  // written file to clear away, not just an empty one.
  platform::WriteAllToFile(file, bytes.substr(0, bytes.size() / 2));
  throw platform::FileError(ENOSPC);
}

// The writer returns nothing, so the mode it saw passes to the test through this variable.
mode_t modeWhileWriting = 0;

void WriteAndRecordTheMode(platform::NativeFile file, std::string_view bytes) {
  // The open handle is asked, since the test does not know under which name the new content is
  // being written. A failed assertion leaves this function only. The mode then stays 0 and the
  // test's comparison with 0600 fails too.
  struct stat info {};
  ASSERT_EQ(::fstat(file, &info), 0);
  // The mask drops the file type bits and leaves the nine permission bits.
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
  // Taken once the old file is there, so an equal listing later shows that neither a temporary
  // file nor a backup was left.
  const auto listing = FolderListing(folder.path());
  try {
    ReplaceSetupFile(Target(), std::string(10000, 'n'), WriteHalfThenFindTheDiskFull);
    ADD_FAILURE() << "the replace did not fail";
  } catch (const SetupFileError& error) {
    // The error form is the system's message, CR LF, then the path in square brackets.
    EXPECT_EQ(std::string(error.what()), "No space left on device\r\n[" + Target().string() + "]");
  }
  EXPECT_EQ(FolderListing(folder.path()), listing);
  EXPECT_EQ(ReadBytes(Target()), "old\r\n");
}

TEST_F(FileReplaceTest, NewContentIsWrittenForTheOwnerOnlyThenGetsTheOldPermissions) {
  WriteBytes(Target(), "old\r\n");
  // Set explicitly, so that the umask of the test run does not decide the starting permissions.
  std::filesystem::permissions(Target(), std::filesystem::perms(0644));
  platform::ReplaceFileContent(Target(), "new\r\n", WriteAndRecordTheMode);
  // Content must not be open to other users while it is being written. The wider 0644 of the old
  // file comes back only afterwards.
  EXPECT_EQ(modeWhileWriting, 0600u);
  EXPECT_EQ(std::filesystem::status(Target()).permissions(), std::filesystem::perms(0644));
  EXPECT_EQ(ReadBytes(Target()), "new\r\n");
  EXPECT_EQ(FolderListing(folder.path()),
            (std::set<std::string>{"PELRAX_INTG.json", "PELRAX_INTG.json.bak"}));
}

// A till whose program folder links PELRAX_INTG.json to the file the
// integration program reads elsewhere: the save writes that file, beside
// which its backup lies, and the link stays a link.
TEST_F(FileReplaceTest, ASaveThroughALinkWritesTheFileItPointsTo) {
  const std::filesystem::path elsewhere = folder.path() / "Kasse 1";
  std::filesystem::create_directory(elsewhere);
  const std::filesystem::path file = elsewhere / "PELRAX_INTG.json";
  WriteBytes(file, "old\r\n");
  std::filesystem::permissions(file, std::filesystem::perms(0640));
  // The link text is relative, so it counts from the folder that holds the link, not from the
  // working directory. A save that resolves it wrongly would miss the file.
  std::filesystem::create_symlink(std::filesystem::path("Kasse 1") / "PELRAX_INTG.json", Target());

  EXPECT_FALSE(ReplaceSetupFile(Target(), "new\r\n"));
  EXPECT_TRUE(std::filesystem::is_symlink(Target()));
  // read_symlink gives the stored text unresolved, so this also catches a link rewritten to an
  // absolute path.
  EXPECT_EQ(std::filesystem::read_symlink(Target()),
            std::filesystem::path("Kasse 1") / "PELRAX_INTG.json");
  EXPECT_EQ(ReadBytes(file), "new\r\n");
  EXPECT_EQ(ReadBytes(elsewhere / "PELRAX_INTG.json.bak"), "old\r\n");
  EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0640));
  EXPECT_EQ(FolderListing(elsewhere),
            (std::set<std::string>{"PELRAX_INTG.json", "PELRAX_INTG.json.bak"}));
  // Neither a backup nor a temporary file may appear beside the link. Both belong in the folder of
  // the real file.
  EXPECT_EQ(FolderListing(folder.path()), (std::set<std::string>{"Kasse 1", "PELRAX_INTG.json"}));
}

// The checks of a save apply to the file behind the link: one marked
// read-only, or a link that leads nowhere, fails as the file itself would.
TEST_F(FileReplaceTest, ASaveThroughALinkFailsWhereTheFileBehindItWould) {
  std::filesystem::create_symlink("PELRAX_INTG.json.gone", Target());
  try {
    ReplaceSetupFile(Target(), "new\r\n");
    ADD_FAILURE() << "the save through a dangling link did not fail";
  } catch (const SetupFileError& error) {
    // The message names the link the caller passed in, not the missing file behind it.
    EXPECT_EQ(std::string(error.what()),
              "No such file or directory\r\n[" + Target().string() + "]");
  }
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "PELRAX_INTG.json.gone"));

  const std::filesystem::path file = folder.path() / "PELRAX_INTG.json.gammel";
  WriteBytes(file, "old\r\n");
  // On POSIX, renaming over a file needs write permission on its folder only. A read-only file is
  // therefore refused just when the save checks the file itself.
  std::filesystem::permissions(file, std::filesystem::perms(0444));
  // Creating a link fails where the name is taken. The removal acts on the dangling link itself,
  // not on what it points to.
  std::filesystem::remove(Target());
  std::filesystem::create_symlink("PELRAX_INTG.json.gammel", Target());
  try {
    ReplaceSetupFile(Target(), "new\r\n");
    ADD_FAILURE() << "the save onto a read-only file did not fail";
  } catch (const SetupFileError& error) {
    EXPECT_EQ(std::string(error.what()), "Permission denied\r\n[" + Target().string() + "]");
  }
  EXPECT_EQ(ReadBytes(file), "old\r\n");
  EXPECT_TRUE(std::filesystem::is_symlink(Target()));
}

TEST_F(FileReplaceTest, FolderInPlaceOfTheFileFailsAndLeavesNoTemporaryFile) {
  // A folder cannot be replaced by a file, so the failure must also clear whatever was written
  // before it was noticed.
  std::filesystem::create_directory(Target());
  const auto listing = FolderListing(folder.path());
  EXPECT_THROW(platform::ReplaceFileContent(Target(), "new\r\n"), platform::FileError);
  EXPECT_EQ(FolderListing(folder.path()), listing);
}

}  // namespace
}  // namespace pelrax
