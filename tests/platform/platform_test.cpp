/*
 * Checks the platform layer against the system it runs on: error texts, the time separator, the
 * read-only mark, and a field table kept below a folder with Danish letters. The tests share no
 * state, and those that touch the disk each work in a scratch folder of their own. Where the
 * system's wording varies, the expected text is asked of the system itself.
 */
#include "platform/file_system.h"
#include "platform/local_time.h"
#include "platform/system_error_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "store/field_database_setup.h"
#include "support/scratch_folder.h"
#include "text/ansi_text.h"

#include "platform/windows_api.h"

namespace pelrax {
namespace {

TEST(Platform, SystemErrorTextHasNoTrailingStop) {
#ifdef _WIN32
  // Windows words it by version and language ("Access is denied.", Wine's
  // "Access denied."): the system's own text is the measure.
  const std::string text = platform::SystemErrorText(5);  // ERROR_ACCESS_DENIED
  wchar_t own[512] = {};
  ASSERT_NE(FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, 5,
                           0, own, 512, nullptr),
            0u);
  // The path turns the wide text into UTF-8, so both texts compare byte by byte.
  const std::u8string ownUtf8 = std::filesystem::path(own).u8string();
  const std::string systemText(ownUtf8.begin(), ownUtf8.end());
  // An empty text would pass as a prefix of anything, and back() below needs a character.
  ASSERT_FALSE(text.empty());
  EXPECT_TRUE(systemText.starts_with(text)) << systemText << " / " << text;
  // What was cut off may hold only stops, blanks and line ends: "Access is denied.\r\n" leaves
  // ".\r\n".
  EXPECT_EQ(systemText.substr(text.size()).find_first_not_of(" .\r\n"), std::string::npos)
      << systemText;
  EXPECT_NE(text.back(), '.');
  EXPECT_NE(text.back(), ' ');
#else
  const std::string text = platform::SystemErrorText(EACCES);
  EXPECT_EQ(text, "Permission denied");
#endif
}

TEST(Platform, TimeSeparatorIsOneOrTwoCharacters) {
  const std::string separator = platform::RegionalTimeSeparator();
  EXPECT_FALSE(separator.empty());
  // size() counts bytes, so 4 leaves room for two characters of two bytes each.
  EXPECT_LE(separator.size(), 4u);
}

TEST(Platform, ReadOnlyMarkFollowsTheFilesOwnPermission) {
  testing::ScratchFolder folder;
  const auto file = folder.path() / "marked.json";
  std::ofstream(file) << "{}";
  EXPECT_FALSE(platform::IsMarkedReadOnly(file));
  std::filesystem::permissions(file,
                               std::filesystem::perms::owner_write |
                                   std::filesystem::perms::group_write |
                                   std::filesystem::perms::others_write,
                               std::filesystem::perm_options::remove);
  EXPECT_TRUE(platform::IsMarkedReadOnly(file));
  // Writable again, since the scratch folder's clean-up cannot remove a read-only file on Windows.
  std::filesystem::permissions(file, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
}

// The table lives in a till's folder, whose name may hold Danish letters.
TEST(Platform, TableInAFolderWithDanishLetters) {
  testing::ScratchFolder scratch;
  const auto folder = scratch.path() / std::filesystem::path(u8"Kasse") /
                      std::filesystem::path(u8"Br\u00f8ndby \u00e6\u00f8\u00e5");
  std::filesystem::create_directories(folder);
  {
    // The block ends this database before the second one opens, so the row is read back from the
    // file.
    FieldDatabase database;
    OpenFieldDatabase(database, folder);
    FieldRow row;
    row.key = "firmanavn";
    row.value = Utf8ToAnsi("K\u00f8benhavn");
    database.InsertRow(row);
  }
  EXPECT_TRUE(std::filesystem::exists(folder / "PELRAX_JSON.sqlite"));
  FieldDatabase reopened;
  OpenFieldDatabase(reopened, folder);
  const std::vector<FieldRow> rows = reopened.ReadRows();
  ASSERT_EQ(rows.size(), 1u);
  // One byte F8 for the two that UTF-8 uses; the literal is split because "be" would be read as
  // more hex digits.
  EXPECT_EQ(rows[0].value,
            "K\xF8"
            "benhavn");
}

}  // namespace
}  // namespace pelrax
