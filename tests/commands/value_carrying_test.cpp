// What Gem reports saved is what the till reads: a value that the setup file
// would give back changed is red with its reason, and Gem writes nothing,
// whether the value was typed in the grid or loaded from the file.
#include "commands/value_carrying.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "commands/commands.h"
#include "commands/grid_edit.h"
#include "commands/row_failure_reason.h"
#include "setupfile/setup_file.h"
#include "store/field_database_setup.h"
#include "support/file_bytes.h"
#include "support/fixed_clock.h"
#include "support/recording_dialogs.h"
#include "support/scratch_folder.h"
#include "text/ansi_text.h"
#include "text/danish_texts.h"

namespace pelrax {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::ReadBytes;
using testing::RecordingDialogs;
using testing::WithEntries;

// Counts copies of the whole text, not bytes: 109 copies of "ø", two bytes each in UTF-8, give 218
// bytes.
std::string Repeated(std::string_view utf8, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += utf8;
  return text;
}

// Runs the real load, edit and save commands on one table and one folder. Load and Save each make
// their own CommandState, so between steps only the table, the setup file on disk and the snapshot
// in file carry over.
class CarryingTest : public ::testing::Test {
 protected:
  void SetUp() override { OpenFieldDatabase(database, folder.path()); }

  std::filesystem::path SetupFile() const { return SetupFilePath(folder.path()); }

  // Returns what the dialogs were told; the tests expect nothing from a load that went through.
  std::vector<std::string> Load() {
    RecordingDialogs yes({}, true);
    CommandState grid;
    RunLoadCommand(database, yes, grid);
    // The CommandState ends with this method, so its snapshot is copied out here for ReasonOf.
    file = grid.setupFile;
    return yes.Notices();
  }

  // The new CommandState is not given the snapshot that Load kept, so the save has the table and
  // the setup file on disk to go by.
  std::vector<std::string> Save() {
    RecordingDialogs yes({}, true);
    CommandState grid;
    RunSaveCommand(database, yes, grid, clock);
    return yes.Notices();
  }

  // Stores the value as a grid edit does, in ANSI as the table holds it. The ASSERT needs a void
  // method and leaves only this one: after a missing key the test itself goes on.
  void Type(std::string_view key, std::string_view utf8Value) {
    std::optional<FieldRow> row = database.FindRow(key);
    ASSERT_TRUE(row) << key;
    row->value = Utf8ToAnsi(utf8Value);
    StoreEditedValue(database, *row);
  }

  FieldRow Stored(std::string_view key) {
    std::optional<FieldRow> row = database.FindRow(key);
    EXPECT_TRUE(row) << key;
    // An ASSERT cannot stand in a method that returns a value, so a missing row is recorded as a
    // failure and an empty row lets the test go on.
    return row.value_or(FieldRow{});
  }

  std::string ReasonOf(std::string_view key) {
    // Explains the row against the file as the last Load saw it, or against no file before the
    // first Load.
    return RowFailureReason(Stored(key), file ? &*file : nullptr);
  }

  // Declared before database and so destroyed after it: the folder outlives the table opened in
  // it.
  testing::ScratchFolder folder;
  FieldDatabase database;
  testing::FixedClock clock;
  std::optional<SetupFileSnapshot> file;
  const std::string complete = testing::GoldenFile("complete.json");
};

// A value typed in the grid, and what the file makes of it.
struct TypedCase {
  const char* name;
  const char* key;
  std::string utf8Value;
  // True: the save writes exactly this value. False: the row is marked, the file keeps its bytes,
  // and the two lists below are checked.
  bool carried;
  std::vector<std::string> inReason;  // UTF-8; each must show
  std::vector<std::string> notShown;  // UTF-8; none may show
};

std::ostream& operator<<(std::ostream& out, const TypedCase& c) {
  return out << c.name;
}

// CarryingTest already is a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class TypedValueTest : public CarryingTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedValueTest, IsSavedOnlyWhereTheFileGivesItBack) {
  const TypedCase& c = GetParam();
  testing::WriteBytes(SetupFile(), complete);
  // Type needs the rows that this load puts in the table. No notices here means that those checked
  // below come from the save.
  ASSERT_THAT(Load(), ::testing::IsEmpty());
  Type(c.key, c.utf8Value);

  const std::vector<std::string> notices = Save();

  if (c.carried) {
    EXPECT_THAT(notices, ElementsAre(kSavedMessage));
    EXPECT_TRUE(Stored(c.key).IsValid());
    // The value goes between the quotes unescaped: the one backslash in "Fra_POS\Kasse 1 & 2"
    // stands as one backslash in the file too.
    const std::string written = "\"" + c.utf8Value + "\"";
    EXPECT_EQ(ReadBytes(SetupFile()), WithEntries(complete, {{c.key, written}}));
    return;
  }
  EXPECT_THAT(notices, ElementsAre(kInvalidRowsMessage));
  EXPECT_FALSE(Stored(c.key).IsValid());
  // One refused value holds back the whole file, not just its own entry.
  EXPECT_EQ(ReadBytes(SetupFile()), complete);
  const std::string reason = ReasonOf(c.key);
  for (const std::string& part : c.inReason) EXPECT_THAT(reason, HasSubstr(part));
  for (const std::string& part : c.notShown) EXPECT_THAT(reason, Not(HasSubstr(part)));
}

// The quoted parts are what reading back would give: "C:\PELRAX\Fra_POS" loses its colon, and the
// comma in "Hansen, Jensen & Co" moves to the end. The length limit counts UTF-8 bytes: 217
// letters a pass and 218 fail, while 108 "æ" (216 bytes) pass and 109 "ø" (218 bytes) fail. A
// password shows only as stars, never as the "abcd" left of "ab:cd".
const TypedCase kTypedCases[] = {
    {"CommaInName",
     "firmanavn",
     "Hansen, Jensen & Co",
     false,
     {kLostComma, "\"Hansen Jensen & Co,\""},
     {}},
    {"ColonInPassword", "password", "ab:cd", false, {kLostColon, "\"****\""}, {"abcd"}},
    {"DoubleQuoteInPassword",
     "password",
     "ab\"cd",
     false,
     {kLostDoubleQuote, "\"****\""},
     {"abcd"}},
    {"DriveLetterFolder",
     "from_pos_map",
     "C:\\PELRAX\\Fra_POS",
     false,
     {kLostColon, "\"C\\PELRAX\\Fra_POS\""},
     {}},
    {"PastedLineBreak",
     "zul_ecrid",
     "Kasse 1\nKasse 2",
     false,
     {kLostLineBreak, "\"Kasse 1\""},
     {}},
    {"BlankAtTheEnd", "zul_ecrid", "Kasse 1 ", false, {kLostOuterBlanks, "\"Kasse 1\""}, {}},
    {"BlankFirstUnderAnyValue", "start_program", " start.exe", false, {kLostOuterBlanks}, {}},
    {"EndOfFileMark", "color_text", "Wh\x1Aite", false, {kLostControlCharacter, "\"Wh\""}, {}},
    {"TooLong",
     "firmanavn",
     std::string(218, 'a'),
     false,
     {"alt efter 217 bytes (æ, ø og å fylder 2 bytes hver)"},
     {}},
    {"DanishLettersTooLong", "firmanavn", Repeated("ø", 109), false, {"alt efter 217 bytes"}, {}},
    {"LongestPlain", "firmanavn", std::string(217, 'a'), true, {}, {}},
    {"LongestDanish", "firmanavn", Repeated("æ", 108), true, {}, {}},
    {"BackslashAndAmpersand", "from_pos_map", "Fra_POS\\Kasse 1 & 2", true, {}, {}},
    {"TabInside", "color_text", "Wh\tite", true, {}, {}},
    {"EmptyUnderAnyValue", "start_program", "", true, {}, {}},
};

// The case name becomes part of the test's name, so it must be unique in its table and hold no
// blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(Carrying, TypedValueTest, ::testing::ValuesIn(kTypedCases),
                         [](const auto& row) { return std::string(row.param.name); });

// A value as the file holds it, which the load changes while reading it.
struct LoadedCase {
  const char* name;
  const char* key;
  std::string fileValue;  // UTF-8, as it stands after ": "
  // True where the load stores something other than what the file says; the row must then be
  // marked and the save refused.
  bool changed;
  std::vector<std::string> inReason;  // UTF-8
};

std::ostream& operator<<(std::ostream& out, const LoadedCase& c) {
  return out << c.name;
}

class LoadedValueTest : public CarryingTest, public ::testing::WithParamInterface<LoadedCase> {};

TEST_P(LoadedValueTest, IsNeverWrittenBackChanged) {
  const LoadedCase& c = GetParam();
  const std::string bytes = WithEntries(complete, {{c.key, c.fileValue}});
  testing::WriteBytes(SetupFile(), bytes);
  // A value changed in reading raises no notice at the load; it shows in the row's mark and
  // reason.
  ASSERT_THAT(Load(), ::testing::IsEmpty());

  EXPECT_EQ(Stored(c.key).IsValid(), !c.changed);
  const std::string reason = ReasonOf(c.key);
  for (const std::string& part : c.inReason) EXPECT_THAT(reason, HasSubstr(part));

  // Also after a new start, when the window has only the file to go by.
  OpenFieldDatabase(database, folder.path());
  const std::vector<std::string> notices = Save();
  if (c.changed) {
    EXPECT_THAT(notices, ElementsAre(kInvalidRowsMessage));
    // Compared with the bytes put there at the start: "C:\Fra_POS" must keep its colon in the file
    // although the table now holds "C\Fra_POS".
    EXPECT_EQ(ReadBytes(SetupFile()), bytes);
  } else {
    EXPECT_THAT(notices, ElementsAre(kSavedMessage));
  }
}

// The file values carry their own quotes, and inner quotes stand unescaped. For the password
// "ab:cd" five stars against four show that a character was lost without showing which. The colon
// in terminal_id is the exception: that row stays valid and the save goes through.
const LoadedCase kLoadedCases[] = {
    {"DriveLetterFolder",
     "from_pos_map",
     "\"C:\\Fra_POS\"",
     true,
     {"I PELRAX_INTG.json står \"C:\\Fra_POS\", men det indlæses som \"C\\Fra_POS\"", kLostColon}},
    {"Comma",
     "firmanavn",
     "\"Hansen, Jensen\"",
     true,
     {"står \"Hansen, Jensen\", men det indlæses som \"Hansen Jensen,\"", kLostComma}},
    {"TwoDoubleQuotes",
     "firmanavn",
     "\"Bageriet \"Ærø\"\"",
     true,
     {"står \"Bageriet \"Ærø\"\"", kLostDoubleQuote}},
    {"BlankAtTheEnd", "zul_ecrid", "\"Kasse 1 \"", true, {kLostOuterBlanks}},
    {"PasswordMasked",
     "password",
     "\"ab:cd\"",
     true,
     {"står \"*****\", men det indlæses som \"****\""}},
    {"LineLongerThanTheReaderTakes",
     "firmanavn",
     "\"" + std::string(230, 'a') + "\"",
     true,
     {kLostEndOfLongLine}},
    {"DanishLetters", "firmanavn", "\"Bageriet Ærø & Søn\"", false, {}},
    {"BareNumber", "top", "0250", false, {}},
    {"TerminalIdAlwaysPutBack", "terminal_id", "\"12:34\"", false, {}},
};

INSTANTIATE_TEST_SUITE_P(Carrying, LoadedValueTest, ::testing::ValuesIn(kLoadedCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Typing the value anew takes the mark away: the technician has chosen it.
TEST_F(CarryingTest, AValueTheReadingChangedCanBeTypedRight) {
  testing::WriteBytes(SetupFile(), WithEntries(complete, {{"from_pos_map", "\"C:\\Fra_POS\""}}));
  ASSERT_THAT(Load(), ::testing::IsEmpty());
  // Replaces the marked "C\Fra_POS" that the load stored; without this step the save would be
  // refused as in the cases above.
  Type("from_pos_map", "Fra_POS");
  EXPECT_THAT(Save(), ElementsAre(kSavedMessage));
  EXPECT_EQ(ReadBytes(SetupFile()), WithEntries(complete, {{"from_pos_map", "\"Fra_POS\""}}));
}

}  // namespace
}  // namespace pelrax
