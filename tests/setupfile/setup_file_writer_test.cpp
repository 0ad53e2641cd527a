/*
 * Saves rows to a setup file in a scratch folder and compares the file, the folder listing or the
 * error message with what is expected. Most tests go through WriteRows, which turns UTF-8 rows
 * into ANSI entries, has SetupFileBytes lay them out and hands the bytes to ReplaceSetupFile; the
 * last test calls ReplaceSetupFile itself with a move that fails. A save needs a file to replace,
 * so the fixture for successful saves writes one first, while the failure tests decide for
 * themselves. The fixed clock makes the stamp line predictable.
 */
#include "setupfile/setup_file_writer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "fields/field_definitions.h"
#include "platform/system_error_text.h"
#include "setupfile/setup_file.h"
#include "setupfile/setup_file_error.h"
#include "setupfile/setup_file_replace.h"
#include "support/file_bytes.h"
#include "support/fixed_clock.h"
#include "support/scratch_folder.h"
#include "support/system_errors.h"
#include "support/table_builder.h"
#include "text/ansi_text.h"
#include "text/danish_texts.h"

namespace pelrax {
namespace {

using testing::CrLfLines;
using testing::FixedClock;
using testing::FolderListing;
using testing::KeyValue;
using testing::ReadBytes;
using testing::WriteBytes;

// The stamp at FixedClock's default moment. It is the last row before the closing brace, so no
// comma follows it.
const std::string kStampLine =
    "\"notat\"                       : \"JSON Setup er opdateret 13-12-2024  19:31:05\"";

// Writes rows given as UTF-8 to path.
void WriteRows(const std::filesystem::path& path, const std::vector<KeyValue>& rows,
               const StampClock& clock) {
  std::vector<std::pair<std::string, std::string>> ansiRows;
  for (const auto& [key, value] : rows) ansiRows.emplace_back(Utf8ToAnsi(key), Utf8ToAnsi(value));
  std::vector<EntryToWrite> entries;
  for (const auto& [key, value] : ansiRows) {
    // Whether a value goes without quotes depends on the key, letter case included, and not on the
    // value: 200 is bare under top but quoted under Top.
    entries.push_back({key, value, FieldHas(key, kBareNumber)});
  }
  // The result, a text if the backup was refused, is not looked at here. A failed save throws
  // SetupFileError, which passes on to the calling test.
  ReplaceSetupFile(path, SetupFileBytes(entries, clock));
}

class WriterTest : public ::testing::Test {
 protected:
  // Saving needs a setup file to replace.
  void SetUp() override { WriteBytes(SetupFile(), "old\r\n"); }

  std::filesystem::path SetupFile() const { return SetupFilePath(folder.path()); }

  testing::ScratchFolder folder;
};

TEST_F(WriterTest, ExampleTableGivesTheExampleFileByteForByte) {
  WriteRows(SetupFile(),
            {{"notat_4", "Farver og placering af info / popup vindue."},
             {"color_frame", "Cyan"},
             {"color_back", "Navy"},
             {"color_text", "White"},
             {"top", "200"},
             {"left", "300"}},
            FixedClock());
  const std::string expected = testing::GoldenFile("setup_file_example.json");
  // By the layout, the nine lines take 3 + 80 + 41 + 41 + 42 + 38 + 38 + 80 + 3 = 366 bytes with
  // their CR LF. The size is asserted first, so a golden file whose line ends were converted stops
  // the test here.
  ASSERT_EQ(expected.size(), 366u);
  EXPECT_EQ(ReadBytes(SetupFile()), expected);
}

struct WriterCase {
  // Becomes part of the test's name, so GoogleTest needs it to be unique in the suite and made of
  // letters, digits or underscores.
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
  WriteRows(SetupFile(), c.rows, FixedClock(c.separator));
  EXPECT_EQ(ReadBytes(SetupFile()), CrLfLines(c.expectedLines));
}

// The quoted key is padded to 30 characters, then come a colon and a space. For top that is 5
// characters and 25 spaces; a key of 28 letters fills the field exactly, and one of 29 takes 31
// and pushes the colon along. Each row ends in a comma, even after an empty number, because the
// stamp line follows them all.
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
  // Day, month, hour, minute and second are single digits here, so each must get its zero: 2, 1,
  // 3, 4 and 9 become 02-01 and 03:04:09.
  const FixedClock clock(":", FixedClock::Moment(2025, 1, 2, 3, 4, 9));
  WriteRows(SetupFile(), {}, clock);
  EXPECT_EQ(ReadBytes(SetupFile()),
            CrLfLines({"{",
                       "\"notat\"                       : \"JSON Setup er opdateret 02-01-2025  "
                       "03:04:09\"",
                       "}"}));
}

TEST_F(WriterTest, NewFileKeepsThePermissionsOfTheOldOne) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows keeps a file's access list, not mode bits";
#endif
  // Set before the save, which puts a new file in the old one's place: the mode has to be carried
  // over, or the new file would have the one it was created with.
  std::filesystem::permissions(SetupFile(), std::filesystem::perms(0640));
  WriteRows(SetupFile(), {}, FixedClock());
  EXPECT_EQ(std::filesystem::status(SetupFile()).permissions(), std::filesystem::perms(0640));
  EXPECT_EQ(ReadBytes(SetupFile()), CrLfLines({"{", kStampLine, "}"}));
}

// A save killed while it replaced the file left its temporary file beside it:
// the next save removes that, and only files of exactly that name pattern.
struct LeftoverCase {
  const char* name;
  const char* fileName;
  bool removed;
  friend void PrintTo(const LeftoverCase& c, std::ostream* os) { *os << c.name; }
};

class LeftoverTest : public WriterTest, public ::testing::WithParamInterface<LeftoverCase> {};

TEST_P(LeftoverTest, TheNextSaveRemovesOnlyItsOwnTemporaryFiles) {
  const LeftoverCase& c = GetParam();
  const auto file = folder.path() / c.fileName;
  WriteBytes(file, "half written");
  WriteRows(SetupFile(), {{"firmanavn", "ny"}}, FixedClock());
  // Only existence is checked, because the save itself rewrites PELRAX_INTG.json.bak with the file
  // it replaces.
  EXPECT_EQ(std::filesystem::exists(file), !c.removed) << c.fileName;
  EXPECT_EQ(ReadBytes(SetupFile()),
            CrLfLines({"{", "\"firmanavn\"                   : \"ny\",", kStampLine, "}"}));
}

// This system's own pattern only: a name of the other system's pattern may
// be a person's copy.
#ifdef _WIN32
constexpr bool kWindows = true;
#else
constexpr bool kWindows = false;
#endif
// After the saving mark, the Windows pattern has three runs of digits and the other one exactly
// six letters or digits, so 123456 matches but a1B2c and a1B2c3d do not. The rows marked false
// mostly differ from a pattern in one point, which shows that each part of the name counts. The
// backup's unfinished copy, .bak.new, has a fixed name and goes on both systems.
const LeftoverCase kLeftoverCases[] = {
    LeftoverCase{"ProcessTicksAttempt", "PELRAX_INTG.json.saving-4711-123456789-0.tmp", kWindows},
    LeftoverCase{"OtherAttempt", "PELRAX_INTG.json.saving-4711-123456789-12.tmp", kWindows},
    LeftoverCase{"TwoRunsOfDigits", "PELRAX_INTG.json.saving-4711-123456789.tmp", false},
    LeftoverCase{"LettersInTheRuns", "PELRAX_INTG.json.saving-4711-12345678x-0.tmp", false},
    LeftoverCase{"SixLettersOrDigits", "PELRAX_INTG.json.saving-a1B2c3.tmp", !kWindows},
    LeftoverCase{"DigitsOnly", "PELRAX_INTG.json.saving-123456.tmp", !kWindows},
    LeftoverCase{"WithoutTheStart", "PELRAX_INTG.json.a1B2c3.tmp", false},
    LeftoverCase{"FiveCharacterMark", "PELRAX_INTG.json.saving-a1B2c.tmp", false},
    LeftoverCase{"SevenCharacterMark", "PELRAX_INTG.json.saving-a1B2c3d.tmp", false},
    LeftoverCase{"OtherCharacterInTheMark", "PELRAX_INTG.json.saving-a1_2c3.tmp", false},
    LeftoverCase{"AnotherFilesTemporaryFile", "PELRAX_JSON.db.saving-a1B2c3.tmp", false},
    LeftoverCase{"OtherLetterCase", "pelrax_intg.json.saving-a1B2c3.tmp", false},
    LeftoverCase{"MoreAfterTheSuffix", "PELRAX_INTG.json.saving-a1B2c3.tmp.bak", false},
    LeftoverCase{"OtherSuffix", "PELRAX_INTG.json.saving-a1B2c3.bak", false},
    LeftoverCase{"ABackupCopy", "PELRAX_INTG.json.bak", false},
    LeftoverCase{"TheBackupsCopyBeforeItsRename", "PELRAX_INTG.json.bak.new", true},
};

INSTANTIATE_TEST_SUITE_P(Names, LeftoverTest, ::testing::ValuesIn(kLeftoverCases),
                         [](const auto& row) { return std::string(row.param.name); });

// What a failed save must leave: the folder as it was and the file's bytes.
struct FailedSaveCase {
  const char* name;
  bool fileThere;
  std::filesystem::perms permissions;
  std::string systemText;
  // Names the case in test lists instead of dumping its bytes.
  friend void PrintTo(const FailedSaveCase& c, std::ostream* os) { *os << c.name; }
};

// Not derived from WriterTest, whose SetUp would write the setup file that the missing-file case
// must do without.
class WriterFailureTest : public ::testing::TestWithParam<FailedSaveCase> {
 protected:
  std::filesystem::path SetupFile() const { return SetupFilePath(folder.path()); }

  testing::ScratchFolder folder;
};

TEST_P(WriterFailureTest, FailsWithTheErrorFormAndChangesNothing) {
  const FailedSaveCase& c = GetParam();
  if (c.fileThere) {
    WriteBytes(SetupFile(), "old\r\n");
    std::filesystem::permissions(SetupFile(), c.permissions);
  }
  // Taken once the file is in place, so the comparison after the save catches a temporary file, a
  // backup or a newly made setup file.
  const auto listing = FolderListing(folder.path());
  const std::string expectedMessage = c.systemText + "\r\n[" + SetupFile().string() + "]";
  try {
    WriteRows(SetupFile(), {{"firmanavn", "ny"}}, FixedClock());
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
using testing::kAccessDenied;
using testing::kFileNotFound;

// On POSIX systems a rename needs write permission on the folder, not on the file it replaces, so
// it could go through over a file of mode 0444. The save therefore cannot leave this refusal to
// the rename.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriterFailureTest,
    ::testing::Values(FailedSaveCase{"MissingFileIsNotCreated", false, std::filesystem::perms::none,
                                     platform::SystemErrorText(kFileNotFound)},
                      FailedSaveCase{"ReadOnlyFileKeepsItsContent", true,
                                     std::filesystem::perms(0444),
                                     platform::SystemErrorText(kAccessDenied)}),
    [](const auto& row) { return std::string(row.param.name); });

// A rename that removed the old file and failed, where neither the old
// file's copy nor the new content could be moved into its place: the error
// box names the file that holds the new content.
bool lostTheOldFile = false;

// Moves to other names go through, so the folder can still take a backup or a kept file.
// std::exchange returns the flag's old value, so the setup file is removed on the first move onto
// it, and later attempts to put something back are refused with its place empty.
int LoseTheOldFileThenRefuseMovesOntoIt(const std::filesystem::path& from,
                                        const std::filesystem::path& to) {
  if (to.filename() != kSetupFileName) return platform::MoveOver(from, to);
  if (!std::exchange(lostTheOldFile, true)) std::filesystem::remove(to);
  return kAccessDenied;
}

TEST(WriterNothingInPlaceTest, TheErrorNamesWhereTheNewSetupIs) {
  testing::ScratchFolder folder;
  const std::filesystem::path setupFile = SetupFilePath(folder.path());
  WriteBytes(setupFile, "old\r\n");
  try {
    // Only the move is replaced; the other calls keep their defaults, so the bytes are really
    // written and can be found afterwards.
    ReplaceSetupFile(setupFile, "new\r\n", platform::WriteAllToFile, platform::SystemSwap,
                     platform::FileCalls{.move = LoseTheOldFileThenRefuseMovesOntoIt});
    ADD_FAILURE() << "the save did not fail";
  } catch (const SetupFileError& error) {
    // Three parts in order: the system's text for the refused move, the setup file's path, and the
    // path with .new added, where the new content is. The check below reads that file, so the
    // message is held to what is on disk.
    EXPECT_EQ(std::string(error.what()), platform::SystemErrorText(kAccessDenied) + "\r\n[" +
                                             setupFile.string() + "]\r\n" + kNewContentKeptText +
                                             "[" + setupFile.string() + ".new]");
  }
  EXPECT_EQ(ReadBytes(folder.path() / "PELRAX_INTG.json.new"), "new\r\n");
}

}  // namespace
}  // namespace pelrax
