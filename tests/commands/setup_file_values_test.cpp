#include "commands/setup_file_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "setupfile/setup_file.h"
#include "store/catalogue.h"
#include "store/field_database_setup.h"
#include "store/store_error.h"
#include "support/file_bytes.h"
#include "support/fixed_clock.h"
#include "support/recording_dialogs.h"
#include "support/scratch_folder.h"
#include "support/table_builder.h"
#include "support/unprivileged_user.h"
#include "text/danish_texts.h"
#include "text/fill_in.h"

#include "platform/shared_read_file.h"
#include "platform/system_error_text.h"
#include "platform/windows_api.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace pelrax {
namespace {

using testing::KeyValue;
using testing::RecordingDialogs;
using testing::WriteBytes;

// The rows the cases start from, in LbNr order.
// A field store on a fresh scratch folder, with the messages recorded.
class SetupFileTest : public ::testing::Test {
 protected:
  void SetUp() override { OpenFieldDatabase(database, folder.path()); }

  std::filesystem::path SetupFile() const { return SetupFilePath(folder.path()); }
  void InsertRows(const std::vector<KeyValue>& rows) { testing::InsertRows(database, rows); }
  void SetValue(std::string_view key, std::string_view value) {
    testing::SetValue(database, key, value);
  }
  std::vector<KeyValue> Rows() { return testing::RowsOf(database); }
  // Takes the file's values into the rows as stored, and stores them again.
  SetupFileLoad TakeValues(platform::ReadStep read = platform::SystemRead) {
    std::vector<FieldRow> rows = database.ReadRows();
    SetupFileLoad load = TakeSetupFileValues(rows, folder.path(), notices, read);
    database.UpdateRows(rows);
    return load;
  }

  testing::ScratchFolder folder;
  FieldDatabase database;
  RecordingDialogs notices;
};

const std::vector<KeyValue> kStartRows = {
    {"firmanavn", "før"}, {"to_pos_map", "før"}, {"top", "før"},
    {"notat_1", "før"},   {"password", "før"},
};

// A key in its key field as the writer pads it, then ": ".
std::string Entry(const std::string& key, const std::string& rest) {
  std::string field = "\"" + key + "\"";
  field.resize(std::max<std::size_t>(field.size(), 30), ' ');
  return field + ": " + rest;
}

struct ReaderCase {
  const char* name;
  std::string bytes;
  std::map<std::string, std::string> changed;  // UTF-8; every other row keeps "før"
  // Names the case in test lists instead of dumping its bytes.
  friend void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.name; }
};

class ReaderTest : public SetupFileTest {
 protected:
  void SetUp() override {
    SetupFileTest::SetUp();
    InsertRows(kStartRows);
  }
};

class ReaderCaseTest : public ReaderTest, public ::testing::WithParamInterface<ReaderCase> {};

TEST_P(ReaderCaseTest, SetsTheValuesOfTheKeysItFinds) {
  const ReaderCase& c = GetParam();
  WriteBytes(SetupFile(), c.bytes);
  std::vector<KeyValue> expected = kStartRows;
  for (auto& [key, value] : expected) {
    if (const auto it = c.changed.find(key); it != c.changed.end()) value = it->second;
  }
  TakeValues();
  EXPECT_EQ(Rows(), expected);
  EXPECT_TRUE(notices.Notices().empty()) << notices.Notices().front();
}

const std::string kLongValueStart(216, 'a');

INSTANTIATE_TEST_SUITE_P(
    Cases, ReaderCaseTest,
    ::testing::Values(
        ReaderCase{"WriterLayout",
                   "{\r\n" + Entry("firmanavn", "\"Købmand Ærø\",\r\n") +
                       Entry("to_pos_map", "\"Til POS\",\r\n") + Entry("top", "200,\r\n") +
                       Entry("notat_1", "\"ny note\",\r\n") +
                       Entry("notat", "\"JSON Setup er opdateret 13-12-2024  19:31:05\"\r\n") +
                       "}\r\n",
                   {{"firmanavn", "Købmand Ærø"}, {"to_pos_map", "Til POS"}, {"top", "200"}}},
        ReaderCase{
            "ValueCutAt217BytesSplittingALetter",
            Entry("firmanavn", "\"" + kLongValueStart + "æøå\",\r\n") + Entry("top", "7,\r\n"),
            {{"firmanavn", kLongValueStart + "?"}, {"top", "7"}}},
        ReaderCase{"RestOfALongLineIsPassedOver",
                   "\"firmanavn\": \"" + std::string(300, 'b') + "\",\r\n\"top\": 9,\r\n",
                   {{"firmanavn", std::string(250 - 14, 'b')}, {"top", "9"}}},
        ReaderCase{"ByteOrderMarkBelongsToTheBraceLine",
                   "\xEF\xBB\xBF{\r\n" + Entry("firmanavn", "\"x\",\r\n"),
                   {{"firmanavn", "x"}}},
        ReaderCase{"ByteOrderMarkBeforeAKeyHidesIt", "\xEF\xBB\xBF\"firmanavn\": \"x\",\r\n", {}},
        ReaderCase{"CompactOneLineJsonChangesNothing",
                   "{\"firmanavn\":\"x\",\"to_pos_map\":\"y\",\"top\":5}",
                   {}},
        ReaderCase{"EndMarkAtTheStartOfALineEndsTheReading",
                   "\"firmanavn\": \"x\",\r\n\x1A\"top\": 5,\r\n\"to_pos_map\": \"y\",\r\n",
                   {{"firmanavn", "x"}}},
        ReaderCase{"EndMarkAfterADroppedCarriageReturnEndsTheReading",
                   "\"firmanavn\": \"x\",\r\n\r\x1A\"top\": 5,\r\n",
                   {{"firmanavn", "x"}}},
        ReaderCase{"EndMarkInsideALineEndsThatLine",
                   "\"firmanavn\": \"x\x1A\"top\": 5,\r\n",
                   {{"firmanavn", "x"}, {"top", "5"}}},
        ReaderCase{
            "LoneCarriageReturnIsDropped", "\"firmanavn\": \"a\rb\",\r\n", {{"firmanavn", "ab"}}},
        ReaderCase{"LoneCarriageReturnJoinsTwoLines",
                   "\"firmanavn\": \"x\",\r\"top\": 7,\r\n",
                   {{"firmanavn", "xtop\" 7,"}}},
        ReaderCase{"LineFeedAloneEndsALineAndTheLastNeedsNone",
                   "\"firmanavn\": \"x\",\n\"top\": 8",
                   {{"firmanavn", "x"}, {"top", "8"}}},
        ReaderCase{"LaterLineWithTheSameKeyWins",
                   "\"firmanavn\": \"first\",\r\n\"to_pos_map\": \"y\",\r\n\"firmanavn\": "
                   "\"second\",\r\n",
                   {{"firmanavn", "second"}, {"to_pos_map", "y"}}},
        ReaderCase{"KeyFoundRegardlessOfCase", "\"FirmaNAVN\": \"x\",\r\n", {{"firmanavn", "x"}}},
        ReaderCase{"EscapedQuoteLosesTheQuoteKeepsTheBackslash",
                   "\"firmanavn\": \"a\\\"b\",\r\n",
                   {{"firmanavn", "a\\b"}}},
        ReaderCase{"BackslashesStayAsTheyStand",
                   "\"to_pos_map\": \"\\\\server\\\\Til_POS\",\r\n",
                   {{"to_pos_map", "\\\\server\\\\Til_POS"}}},
        ReaderCase{"DriveLetterPathLosesItsColon",
                   "\"to_pos_map\": \"C:\\Kasse\\Til_POS\",\r\n",
                   {{"to_pos_map", "C\\Kasse\\Til_POS"}}},
        ReaderCase{"OneCommaGoesTheClosingCommaStays",
                   "\"firmanavn\": \"a,b\",\r\n",
                   {{"firmanavn", "ab,"}}},
        ReaderCase{"SingleCommaValueStays", "\"firmanavn\": \",\",\r\n", {{"firmanavn", ","}}},
        ReaderCase{"TwoQuotesInsideGoTheClosingQuoteStays",
                   "\"firmanavn\": \"a\"b\"c\",\r\n",
                   {{"firmanavn", "abc\""}}},
        ReaderCase{
            "EmptyQuotedValueEmptiesTheRow", "\"firmanavn\": \"\",\r\n", {{"firmanavn", ""}}},
        ReaderCase{
            "LineEndingAfterItsColonEmptiesTheRow", "\"firmanavn\":\r\n", {{"firmanavn", ""}}},
        ReaderCase{"BlanksAtTheEndsOfAValueAreLost",
                   "\"firmanavn\": \"  a  b \t\",\r\n",
                   {{"firmanavn", "a  b"}}},
        ReaderCase{"NoteEntryLineIsPassedOver", Entry("notat_1", "\"ny note\",\r\n"), {}},
        ReaderCase{"NoteEntryLineAfterABlankIsRead",
                   " " + Entry("notat_1", "\"ny note\",\r\n"),
                   {{"notat_1", "ny note"}}},
        ReaderCase{"NoteEntryLineAfterATabIsRead",
                   "\t" + Entry("notat_1", "\"ny note\",\r\n"),
                   {{"notat_1", "ny note"}}},
        ReaderCase{"NotatInBytesTwoToSixPassesAnyLineOver", "\tnotat_1: \"x\"\r\n", {}},
        ReaderCase{"SkipTestIsCaseSensitive", " NOTAT_1: \"x\"\r\n", {{"notat_1", "x"}}},
        ReaderCase{"DanishLettersAsUtf8",
                   "\"firmanavn\": \"Blåbær Øl\",\r\n",
                   {{"firmanavn", "Blåbær Øl"}}},
        ReaderCase{"DanishLettersAsSingleWindows1252Bytes",
                   "\"firmanavn\": \"Bl\xE5"
                   "b\xE6r \xD8l\",\r\n",
                   {{"firmanavn", "Bl?b?r ?l"}}},
        ReaderCase{"CharactersOutsideTheSetBecomeQuestionMarks",
                   "\"firmanavn\": \"€ Ω ☃\",\r\n",
                   {{"firmanavn", "€ ? ?"}}},
        ReaderCase{"LinesWithoutAColonAndUnknownKeysChangeNothing",
                   "\r\n   \r\nfirmanavn\r\n\"firma\": \"x\",\r\n\"ukendt\": \"y\",\r\n",
                   {}},
        ReaderCase{"KeyOrValueReachesTheTableOnlyAsText",
                   "\"top'; DROP TABLE PELRAX_JSON; --\" : 1\r\n"
                   "\"firmanavn\": \"x'); DELETE FROM PELRAX_JSON; --\",\r\n",
                   {{"firmanavn", "x'); DELETE FROM PELRAX_JSON; --"}}}),
    [](const auto& row) { return std::string(row.param.name); });

// Why the setup file cannot be opened, and what the user is told: only a
// file that is not there is "not found". The load goes on in every case, the
// rows keeping what they had.
struct NotOpenedCase {
  const char* name;
  // Makes the cause; returns what must live while the file is read (another
  // program's hold), or false in first where this system cannot make it.
  std::function<bool(const std::filesystem::path& setupFile, std::shared_ptr<void>& hold)> arrange;
  bool folderGone;   // the setup file's folder is not there
  bool asOtherUser;  // the load runs as a user without root's rights
  std::function<std::string()> expected;
  friend void PrintTo(const NotOpenedCase& c, std::ostream* os) { *os << c.name; }
};

class NotOpenedTest : public ReaderTest, public ::testing::WithParamInterface<NotOpenedCase> {};

TEST_P(NotOpenedTest, ShowsWhyAndChangesNothing) {
  const NotOpenedCase& c = GetParam();
  std::shared_ptr<void> hold;
  if (!c.arrange(SetupFile(), hold)) GTEST_SKIP() << "this system cannot make the cause";
  // The program's folder gone from under the table, as a share that drops.
  if (c.folderGone) database.SetDirectory(folder.path() / "gone");
  {
    testing::UnprivilegedUser user(c.asOtherUser);
    ASSERT_TRUE(!c.asOtherUser || user.Active());
    TakeValues();
  }
  hold.reset();
  EXPECT_EQ(notices.Notices(), std::vector<std::string>{c.expected()});
  EXPECT_EQ(Rows(), kStartRows);
}

std::string NotFound() {
  return kFileNotFoundMessage;
}

const NotOpenedCase kNotOpenedCases[] = {
    {"MissingFile", [](const auto&, auto&) { return true; }, false, false, NotFound},
    {"MissingFolder", [](const auto&, auto&) { return true; }, true, false, NotFound},
    {"FolderInPlaceOfTheFile",
     [](const auto& file, auto&) { return std::filesystem::create_directory(file); }, false, false,
     NotFound},
    {"NoReadPermission",
     [](const auto& file, auto&) {
#ifdef _WIN32
       (void)file;
       return false;  // the rights are an access list there, not mode bits
#else
       WriteBytes(file, "\"firmanavn\": \"Kiosken\",\r\n");
       std::filesystem::permissions(file, std::filesystem::perms::owner_write);
       return true;
#endif
     },
     false, true, [] { return FillIn(kFileNoAccessMessage, {kLoadButtonText}); }},
    // Another program holds the file without sharing it for reading.
    {"HeldWithoutReadSharing",
     [](const auto& file, std::shared_ptr<void>& hold) {
#ifdef _WIN32
       WriteBytes(file, "\"firmanavn\": \"Kiosken\",\r\n");
       const HANDLE other = CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
       if (other == INVALID_HANDLE_VALUE) return false;
       hold = std::shared_ptr<void>(other, CloseHandle);
       return true;
#else
       (void)file;
       (void)hold;
       return false;  // nothing holds a file against another program's open
#endif
     },
     false, false, [] { return FillIn(kFileHeldMessage, {kLoadButtonText}); }},
    // Neither missing nor refused: the system's own words say why.
    {"LinkThatLeadsToItself",
     [](const auto& file, auto&) {
#ifdef _WIN32
       (void)file;
       return false;
#else
       std::filesystem::create_symlink(file.filename(), file);
       return true;
#endif
     },
     false, false,
     [] {
#ifdef _WIN32
       return std::string();
#else
       return FillIn(kFileNotOpenedMessage, {platform::SystemErrorText(ELOOP), kLoadButtonText});
#endif
     }},
};

INSTANTIATE_TEST_SUITE_P(Causes, NotOpenedTest, ::testing::ValuesIn(kNotOpenedCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Another program writing the file while it is read: Windows refuses the
// reader a share with a writer, and the reader says that another program
// holds the file; elsewhere files are not locked and the file is read.
TEST_F(ReaderTest, FileHeldOpenForWritingByAnotherProgram) {
  WriteBytes(SetupFile(), "\"firmanavn\": \"Kiosken\",\r\n");
#ifdef _WIN32
  const HANDLE writer =
      CreateFileW(SetupFile().c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(writer, INVALID_HANDLE_VALUE);
  TakeValues();
  CloseHandle(writer);
  EXPECT_EQ(notices.Notices(),
            std::vector<std::string>{FillIn(kFileHeldMessage, {kLoadButtonText})});
  EXPECT_EQ(Rows(), kStartRows);
#else
  std::ofstream writer(SetupFile(), std::ios::binary | std::ios::app);
  ASSERT_TRUE(writer.is_open());
  TakeValues();
  EXPECT_TRUE(notices.Notices().empty());
  EXPECT_EQ(Rows()[0], KeyValue("firmanavn", "Kiosken"));
#endif
}

TEST_F(ReaderTest, EmptyFileShowsNothingAndChangesNothing) {
  WriteBytes(SetupFile(), "");
  TakeValues();
  EXPECT_TRUE(notices.Notices().empty());
  EXPECT_EQ(Rows(), kStartRows);
}

// A store that fails to store a value: the lines before the failing one are
// stored, the failing one and the later ones are not, and the message is shown.
// A read of the file that fails from a byte of the file on, a number of
// times, then reads on: a network share that drops, or the reader program
// locking a range of the file.
struct ReadFailure {
  std::size_t atByte = 0;
  int error = 0;
  int times = 0;
};
ReadFailure readFailure;

std::size_t FilePosition(platform::NativeFile file) {
#ifdef _WIN32
  LARGE_INTEGER position{};
  SetFilePointerEx(file, LARGE_INTEGER{}, &position, FILE_CURRENT);
  return static_cast<std::size_t>(position.QuadPart);
#else
  return static_cast<std::size_t>(::lseek(file, 0, SEEK_CUR));
#endif
}

int ReadFailingAtAByte(platform::NativeFile file, char* buffer, std::size_t size,
                       std::size_t& done) {
  const std::size_t at = FilePosition(file);
  if (at < readFailure.atByte) {
    return platform::SystemRead(file, buffer, std::min(size, readFailure.atByte - at), done);
  }
  if (readFailure.times > 0) {
    --readFailure.times;
    return readFailure.error;
  }
  return platform::SystemRead(file, buffer, size, done);
}

// The system's numbers: a share that is gone, and a locked range.
#ifdef _WIN32
constexpr int kShareGone = 64;      // ERROR_NETNAME_DELETED
constexpr int kLockViolation = 33;  // ERROR_LOCK_VIOLATION
#else
constexpr int kShareGone = EIO;
#endif
constexpr int kEveryTime = 1000000;

const std::string kThreeLines =
    "\"firmanavn\": \"x\",\r\n\"to_pos_map\": \"y\",\r\n\"top\": 5,\r\n";
// In the middle of the second line.
const std::size_t kInTheSecondLine = kThreeLines.find("to_pos_map") + 4;

struct ReadFailureCase {
  const char* name;
  ReadFailure failure;
  std::map<std::string, std::string> changed;  // every other row keeps "før"
  bool message;                                // kFileNotLoadedMessage
};

class ReadFailureTest : public ReaderTest, public ::testing::WithParamInterface<ReadFailureCase> {};

TEST_P(ReadFailureTest, TheRowsReadBeforeKeepTheirValues) {
  const ReadFailureCase& c = GetParam();
  WriteBytes(SetupFile(), kThreeLines);
  readFailure = c.failure;
  TakeValues(ReadFailingAtAByte);
  std::vector<KeyValue> expected = kStartRows;
  for (auto& [key, value] : expected) {
    if (const auto it = c.changed.find(key); it != c.changed.end()) value = it->second;
  }
  EXPECT_EQ(Rows(), expected);
  EXPECT_EQ(notices.Notices(), c.message ? std::vector<std::string>{kFileNotLoadedMessage}
                                         : std::vector<std::string>{});
}

const ReadFailureCase kReadFailureCases[] = {
    ReadFailureCase{"FailsAtTheFirstRead", {0, kShareGone, kEveryTime}, {}, true},
    ReadFailureCase{"FailsInTheMiddleOfTheFile",
                    {kInTheSecondLine, kShareGone, kEveryTime},
                    {{"firmanavn", "x"}},
                    true},
    // Only a locked range is waited out; a share that dropped may not come
    // back with the same file.
    ReadFailureCase{"ShareGoneOnceIsNotReadAgain",
                    {kInTheSecondLine, kShareGone, 1},
                    {{"firmanavn", "x"}},
                    true},
#ifdef _WIN32
    // The reader program locks a range while it reads or writes it.
    ReadFailureCase{"LockedRangeLetGoWithinTheSecond",
                    {kInTheSecondLine, kLockViolation, 3},
                    {{"firmanavn", "x"}, {"to_pos_map", "y"}, {"top", "5"}},
                    false},
    ReadFailureCase{"LockedRangeHeldLonger",
                    {kInTheSecondLine, kLockViolation, kEveryTime},
                    {{"firmanavn", "x"}},
                    true},
#endif
};

INSTANTIATE_TEST_SUITE_P(Cases, ReadFailureTest, ::testing::ValuesIn(kReadFailureCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ReaderTest, ValuesOfLinesAcrossManyBlocksAllArrive) {
  // Enough lines to cross the reader's block boundaries at many places.
  std::string bytes;
  for (int i = 0; i < 20000; ++i) {
    bytes += "\"ukendt_" + std::to_string(i) + "\": \"" + std::string(i % 300, 'z') + "\",\r\n";
  }
  bytes += "\"top\": 42,\r\n";
  WriteBytes(SetupFile(), bytes);
  TakeValues();
  EXPECT_EQ(Rows()[2], (KeyValue{"top", "42"}));
}

class WriteTableTest : public SetupFileTest {
 protected:
  // Saving needs a setup file to replace.
  void SetUp() override {
    SetupFileTest::SetUp();
    WriteBytes(SetupFile(), "old\r\n");
  }
};

TEST_F(WriteTableTest, WritesTheRowsInSequence) {
  InsertRows({{"firmanavn", "ny"}, {"top", "200"}, {"Afslut", "x"}});
  testing::WriteTableToSetupFile(database, testing::FixedClock());
  EXPECT_EQ(testing::ReadBytes(SetupFile()),
            testing::CrLfLines({"{", "\"firmanavn\"                   : \"ny\",",
                                "\"top\"                         : 200,",
                                "\"Afslut\"                      : \"x\",",
                                "\"notat\"                       : \"JSON Setup er opdateret "
                                "13-12-2024  19:31:05\"",
                                "}"}));
}

// Writing the full catalogue and reading it back gives every row but the
// note rows its value again.
class RoundTripTest : public SetupFileTest {};

TEST_F(RoundTripTest, WriteThenReadGivesEveryValueBack) {
  FillCatalogue(database);
  std::vector<KeyValue> written;
  for (const auto& [key, value] : Rows()) {
    if (key.rfind("notat_", 0) == 0) {
      written.emplace_back(key, value);
    } else {
      written.emplace_back(key, "Værdi for " + key + " på Ærø \\sti\\med blanke\\ å ø");
      SetValue(key, written.back().second);
    }
  }
  WriteBytes(SetupFile(), "");
  testing::WriteTableToSetupFile(database, testing::FixedClock());

  // The load command's rebuild: empty the table, fill the catalogue, read.
  database.DeleteAllRows();
  FillCatalogue(database);
  TakeValues();
  EXPECT_TRUE(notices.Notices().empty());
  EXPECT_EQ(Rows(), written);
}

}  // namespace
}  // namespace pelrax
