// What the setup file holds is what is judged: one table of values as the
// file's bytes hold them, through the window's load and Gem and through the
// console. For each: the row's mark and reason after the load, whether Gem
// and saet of another key write (byte for byte), what kontroller exits, and
// that the value typed again as the row shows it is saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "commands/commands.h"
#include "commands/row_failure_reason.h"
#include "console/console_run.h"
#include "setupfile/setup_file.h"
#include "store/field_database_setup.h"
#include "support/file_bytes.h"
#include "support/fixed_clock.h"
#include "support/recording_dialogs.h"
#include "support/scratch_folder.h"
#include "text/ansi_text.h"
#include "text/danish_texts.h"
#include "text/fill_in.h"

namespace pelrax {
namespace {

namespace fs = std::filesystem;
using testing::FixedClock;
using testing::ReadBytes;
using testing::RecordingDialogs;
using testing::WithEntries;
using testing::WriteBytes;

struct ReadingCase {
  const char* name;
  const char* key;
  std::string fileValue;  // the bytes after ": ", the comma aside
  bool valid;             // after the load
  std::string reason;     // after the load, UTF-8; empty where valid
  bool bare = false;      // the key's value is written as a number
};

void PrintTo(const ReadingCase& c, std::ostream* out) {
  *out << c.name;
}

std::string Complete() {
  return testing::GoldenFile("complete.json");
}

std::string Quoted(const std::string& bytes) {
  return "\"" + bytes + "\"";
}

std::string Changed(const char* file, const char* asRead, const char* lost) {
  return FillIn(kChangedByReadingReason, {file, asRead, lost});
}

const std::string k216(216, 'a');
const std::string k217(217, 'a');
const std::string k218(218, 'a');

std::string Oes(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "ø";
  return text;
}

std::vector<ReadingCase> Cases() {
  return {
      // Notepad's ANSI on a Danish Windows 7: Æ and ø as one byte each.
      {"DanishLettersSavedAsAnsi", "firmanavn", Quoted("Bageriet \xC6r\xF8 ApS"), false,
       FillIn(kSavedAsAnsiReason, {"Bageriet ?r? ApS"})},
      {"LetterOutsideWindows1252", "firmanavn", Quoted("Łódź"), false,
       FillIn(kCharacterOutsideSetReason, {"Ł", "?ód?"})},
      {"EndOfFileMarkInAValue", "zul_ecrid", Quoted("Kasse\x1A 1"), false,
       FillIn(kControlCharacterInFileReason, {kEndOfFileMarkName, "Kasse"})},
      {"LoneCarriageReturn", "zul_ecrid", Quoted("Kasse\r1"), false,
       FillIn(kControlCharacterInFileReason, {kCarriageReturnName, "Kasse1"})},
      {"BlankBeforeJ", "auto_login", Quoted(" j"), false, Changed(" j", "j", kLostOuterBlanks)},
      {"BlankBefore0300", "delay_msek", Quoted(" 0300"), false,
       Changed(" 0300", "0300", kLostOuterBlanks), true},
      {"BlankAtTheEnd", "zul_ecrid", Quoted("Kasse 1 "), false,
       Changed("Kasse 1 ", "Kasse 1", kLostOuterBlanks)},
      {"DriveLetter", "from_pos_map", Quoted("C:\\Fra_POS"), false,
       Changed("C:\\Fra_POS", "C\\Fra_POS", kLostColon)},
      {"Value216Bytes", "firmanavn", Quoted(k216), true, ""},
      // The line is cut in its closing quote and comma alone.
      {"Value217Bytes", "firmanavn", Quoted(k217), true, ""},
      {"Value218Bytes", "firmanavn", Quoted(k218), false,
       Changed(
           k218.c_str(), k217.c_str(),
           (FillIn(kLostBeyondLength, {"217"}) + kLastPartsJoint + kLostEndOfLongLine).c_str())},
      {"Value108Oes", "firmanavn", Quoted(Oes(108)), true, ""},
      // The reader's cut falls inside the last ø, whose first byte reads as "?".
      {"Value109Oes", "firmanavn", Quoted(Oes(109)), false,
       Changed(
           Oes(109).c_str(), (Oes(108) + "?").c_str(),
           (FillIn(kLostBeyondLength, {"217"}) + kLastPartsJoint + kLostEndOfLongLine).c_str())},
  };
}

class ReadingJudgementTest : public ::testing::TestWithParam<ReadingCase> {
 protected:
  void SetUp() override {
    file = WithEntries(Complete(), {{GetParam().key, GetParam().fileValue}});
    WriteBytes(SetupFilePath(folder.path()), file);
    OpenFieldDatabase(database, folder.path());
    RecordingDialogs yes = RecordingDialogs::AnsweringAll(true);
    RunLoadCommand(database, yes, state);
  }

  FieldRow Row(const char* key) { return *database.FindRow(key); }

  int Console(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "pelrax_json_konsol");
    ConsoleStreams streams;
    return RunConsole(arguments, folder.path(), streams, FixedClock());
  }

  // The file as the writer writes the row's value.
  std::string WithRowValue(const FieldRow& row) const {
    const std::string value = AnsiToUtf8(row.value);
    return WithEntries(Complete(), {{row.key, GetParam().bare ? value : Quoted(value)}});
  }

  testing::ScratchFolder folder;
  FieldDatabase database;
  CommandState state;
  std::string file;
};

TEST_P(ReadingJudgementTest, TheMarkAndReasonAreTheFilesAndARedRowIsNeverSaved) {
  const ReadingCase& c = GetParam();
  const FieldRow loaded = Row(c.key);
  EXPECT_EQ(loaded.valid, c.valid);
  EXPECT_EQ(RowFailureReason(loaded, &*state.setupFile, &state.typedKeys), c.reason);

  // Gem with another value edited: written only where the row passes.
  FieldRow left = Row("left");
  left.value = "301";
  state.pendingEdit = left;
  RecordingDialogs dialogs = RecordingDialogs::AnsweringAll(true);
  RunSaveCommand(database, dialogs, state, FixedClock());
  const std::string windowWrote = ReadBytes(SetupFilePath(folder.path()));
  if (c.valid) {
    EXPECT_EQ(windowWrote, WithEntries(file, {{"left", "301"}}));
  } else {
    EXPECT_EQ(dialogs.Notices(), std::vector<std::string>{kInvalidRowsMessage});
    EXPECT_EQ(windowWrote, file);
    EXPECT_EQ(Row(c.key).valid, false) << "a second judgement passed the row";
  }

  // The console on the same file.
  WriteBytes(SetupFilePath(folder.path()), file);
  EXPECT_EQ(Console({"kontroller", PathText(folder.path())}), c.valid ? 0 : 1);
  EXPECT_EQ(Console({"saet", "left=301", "--mappe", PathText(folder.path())}), c.valid ? 0 : 1);
  EXPECT_EQ(ReadBytes(SetupFilePath(folder.path())),
            c.valid ? WithEntries(file, {{"left", "301"}}) : file);
}

// The value typed again as the row shows it is the user's, and saved, in
// the grid and with saet alike.
TEST_P(ReadingJudgementTest, TheValueTypedAsTheRowShowsItIsSaved) {
  const ReadingCase& c = GetParam();
  const FieldRow loaded = Row(c.key);
  state.pendingEdit = loaded;
  RecordingDialogs dialogs = RecordingDialogs::AnsweringAll(true);
  RunSaveCommand(database, dialogs, state, FixedClock());
  EXPECT_EQ(dialogs.Notices(), std::vector<std::string>{kSavedMessage});
  EXPECT_EQ(ReadBytes(SetupFilePath(folder.path())), WithRowValue(loaded));

  WriteBytes(SetupFilePath(folder.path()), file);
  EXPECT_EQ(Console({"saet", std::string(c.key) + "=" + AnsiToUtf8(loaded.value), "--mappe",
                     PathText(folder.path())}),
            0);
  EXPECT_EQ(ReadBytes(SetupFilePath(folder.path())), WithRowValue(loaded));
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadingJudgementTest, ::testing::ValuesIn(Cases()),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace pelrax
