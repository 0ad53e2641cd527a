#include "setupfile/setup_file_writer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "setup_file_fixture.h"
#include "setupfile/setup_file_error.h"

namespace pelrax {
namespace {

using testing::CrLfLines;
using testing::FixedClock;
using testing::FolderListing;
using testing::KeyValue;
using testing::ReadBytes;
using testing::WriteBytes;

const std::string kStampLine =
    "\"notat\"                       : \"JSON Setup er opdateret 13-12-2024  19:31:05\"";

class WriterTest : public testing::SetupFileTest {
 protected:
  // Saving needs a setup file to replace.
  void SetUp() override {
    SetupFileTest::SetUp();
    WriteBytes(SetupFile(), "old\r\n");
  }
};

TEST_F(WriterTest, ExampleTableGivesTheExampleFileByteForByte) {
  InsertRows({{"notat_4", "Farver og placering af info / popup vindue."},
              {"color_frame", "Cyan"},
              {"color_back", "Navy"},
              {"color_text", "White"},
              {"top", "200"},
              {"left", "300"}});
  WriteSetupFile(store, FixedClock());
  const std::string expected =
      ReadBytes(std::filesystem::path(PELRAX_TEST_DATA_DIR) / "setup_file_example.json");
  ASSERT_EQ(expected.size(), 366u);
  EXPECT_EQ(ReadBytes(SetupFile()), expected);
}

struct WriterCase {
  const char* name;
  std::vector<KeyValue> rows;  // in LbNr order, UTF-8
  std::string separator;
  std::vector<std::string> expectedLines;  // UTF-8, each followed by CR LF in the file
  // Names the case in test lists instead of dumping its bytes.
  friend void PrintTo(const WriterCase& c, std::ostream* os) { *os << c.name; }
};

class WriterLayoutTest : public WriterTest, public ::testing::WithParamInterface<WriterCase> {};

TEST_P(WriterLayoutTest, WritesTheExpectedBytes) {
  const WriterCase& c = GetParam();
  InsertRows(c.rows);
  WriteSetupFile(store, FixedClock(c.separator));
  EXPECT_EQ(ReadBytes(SetupFile()), CrLfLines(c.expectedLines));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WriterLayoutTest,
    ::testing::Values(
        WriterCase{"EmptyTableGivesThreeLines", {}, ":", {"{", kStampLine, "}"}},
        WriterCase{"KeyOf28CharactersFillsTheKeyField",
                   {{"abcdefghijklmnopqrstuvwxyz12", "v"}},
                   ":",
                   {"{", "\"abcdefghijklmnopqrstuvwxyz12\": \"v\",", kStampLine, "}"}},
        WriterCase{"KeyOf29CharactersIsNotCut",
                   {{"abcdefghijklmnopqrstuvwxyz123", "v"}},
                   ":",
                   {"{", "\"abcdefghijklmnopqrstuvwxyz123\": \"v\",", kStampLine, "}"}},
        WriterCase{
            "NumericKeysBareOtherCaseQuoted",
            {{"top", "200"},
             {"left", "300"},
             {"minimize_delay_msek", "250"},
             {"delay_msek", "400"},
             {"Top", "200"},
             {"LEFT", "300"}},
            ":",
            {"{", "\"top\"                         : 200,",
             "\"left\"                        : 300,", "\"minimize_delay_msek\"         : 250,",
             "\"delay_msek\"                  : 400,", "\"Top\"                         : \"200\",",
             "\"LEFT\"                        : \"300\",", kStampLine, "}"}},
        WriterCase{"EmptyNumericValueLeavesNothingBeforeTheComma",
                   {{"top", ""}, {"firmanavn", ""}},
                   ":",
                   {"{", "\"top\"                         : ,",
                    "\"firmanavn\"                   : \"\",", kStampLine, "}"}},
        WriterCase{"QuotesAndBackslashesAreNotEscaped",
                   {{"to_pos_map", "C:\\Kasse\\\"Til POS\""}},
                   ":",
                   {"{", "\"to_pos_map\"                  : \"C:\\Kasse\\\"Til POS\"\",",
                    kStampLine, "}"}},
        WriterCase{
            "DanishLettersTakeTwoBytesEach",
            {{"notat_1", "Blåbærgrød på Ærø"}},
            ":",
            {"{", "\"notat_1\"                     : \"Blåbærgrød på Ærø\",", kStampLine, "}"}},
        WriterCase{"FullStopTimeSeparator",
                   {},
                   ".",
                   {"{",
                    "\"notat\"                       : \"JSON Setup er opdateret 13-12-2024  "
                    "19.31.05\"",
                    "}"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(WriterTest, StampTakesTheClockWithPaddedFields) {
  const FixedClock clock(":", FixedClock::Moment(2025, 1, 2, 3, 4, 9));
  WriteSetupFile(store, clock);
  EXPECT_EQ(ReadBytes(SetupFile()),
            CrLfLines({"{",
                       "\"notat\"                       : \"JSON Setup er opdateret 02-01-2025  "
                       "03:04:09\"",
                       "}"}));
}

TEST_F(WriterTest, DisplayCursorEndsOnTheLastRow) {
  InsertRows({{"a", "1"}, {"b", "2"}, {"c", "3"}});
  store.TPELRAX_JSON.First();
  WriteSetupFile(store, FixedClock());
  EXPECT_EQ(store.TPELRAX_JSON.ReadText(Column::FeltNavn), "c");
}

TEST_F(WriterTest, PendingEditOfTheDisplayCursorIsStoredAndWritten) {
  InsertRows({{"firmanavn", "gammel"}});
  store.TPELRAX_JSON.First();
  store.TPELRAX_JSON.Edit();
  store.TPELRAX_JSON.WriteText(Column::FeltData, "ny");
  WriteSetupFile(store, FixedClock());
  EXPECT_EQ(ReadBytes(SetupFile()),
            CrLfLines({"{", "\"firmanavn\"                   : \"ny\",", kStampLine, "}"}));
}

TEST_F(WriterTest, NewFileKeepsThePermissionsOfTheOldOne) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows keeps a file's access list, not mode bits";
#endif
  std::filesystem::permissions(SetupFile(), std::filesystem::perms(0640));
  WriteSetupFile(store, FixedClock());
  EXPECT_EQ(std::filesystem::status(SetupFile()).permissions(), std::filesystem::perms(0640));
  EXPECT_EQ(ReadBytes(SetupFile()), CrLfLines({"{", kStampLine, "}"}));
}

// What a failed save must leave: the folder as it was and the file's bytes.
struct FailedSaveCase {
  const char* name;
  bool fileThere;
  std::filesystem::perms permissions;
  std::string systemText;
  // Names the case in test lists instead of dumping its bytes.
  friend void PrintTo(const FailedSaveCase& c, std::ostream* os) { *os << c.name; }
};

class WriterFailureTest : public testing::SetupFileTest,
                          public ::testing::WithParamInterface<FailedSaveCase> {};

TEST_P(WriterFailureTest, FailsWithTheErrorFormAndChangesNothing) {
  const FailedSaveCase& c = GetParam();
  InsertRows({{"firmanavn", "ny"}});
  if (c.fileThere) {
    WriteBytes(SetupFile(), "old\r\n");
    std::filesystem::permissions(SetupFile(), c.permissions);
  }
  const auto listing = FolderListing(folder.path());
  const std::string expectedMessage = c.systemText + "\r\n[" + SetupFile().string() + "]";
  try {
    WriteSetupFile(store, FixedClock());
    ADD_FAILURE() << "the save did not fail";
  } catch (const SetupFileError& error) {
    EXPECT_EQ(std::string(error.what()), expectedMessage);
  }
  EXPECT_EQ(FolderListing(folder.path()), listing);
  if (c.fileThere) {
    EXPECT_EQ(ReadBytes(SetupFile()), "old\r\n");
  }
}

// The system's own error numbers and texts: on Windows those of GetLastError.
#ifdef _WIN32
constexpr int kFileNotFound = 2;  // ERROR_FILE_NOT_FOUND
constexpr int kAccessDenied = 5;  // ERROR_ACCESS_DENIED
#else
constexpr int kFileNotFound = ENOENT;
constexpr int kAccessDenied = EACCES;
#endif

INSTANTIATE_TEST_SUITE_P(
    Cases, WriterFailureTest,
    ::testing::Values(FailedSaveCase{"MissingFileIsNotCreated", false, std::filesystem::perms::none,
                                     platform::SystemErrorText(kFileNotFound)},
                      FailedSaveCase{"ReadOnlyFileKeepsItsContent", true,
                                     std::filesystem::perms(0444),
                                     platform::SystemErrorText(kAccessDenied)}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace pelrax
