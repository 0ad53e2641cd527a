// The console program's two commands, run through its entry with the real
// load, validation and save behind it, on a till's folder in a scratch
// folder: the exit code, the lines printed, and the files after, byte for
// byte.
#include "console/console_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "commands/commands.h"
#include "commands/grid_edit.h"
#include "console/console_report.h"
#include "fields/field_definitions.h"
#include "platform/save_lock.h"
#include "platform/system_error_text.h"
#include "setupfile/setup_file.h"
#include "setupfile/setup_file_layout.h"
#include "store/field_database_setup.h"
#include "support/catalogue_counts.h"
#include "support/file_bytes.h"
#include "support/fixed_clock.h"
#include "support/recording_dialogs.h"
#include "support/scratch_folder.h"
#include "support/system_errors.h"
#include "text/ansi_text.h"
#include "text/danish_texts.h"
#include "text/fill_in.h"

namespace pelrax {
namespace {

namespace fs = std::filesystem;
using testing::CrLfLines;
using testing::EntryLine;
using testing::FixedClock;
using testing::FolderListing;
using testing::GoldenFile;
using testing::ReadBytes;
using testing::Replaced;
using testing::WithEntries;
using testing::WriteBytes;

// Stand for the scratch folder and its setup file in a case's arguments and
// expected lines.
constexpr std::string_view kFolderMark = "@MAPPE@";
constexpr std::string_view kFileMark = "@FIL@";

// The keys the check judges: every row but the notes.
std::string KeyCount() {
  // Worked out from the catalogue, so the expected summaries follow when rows are added to it.
  return std::to_string(testing::CatalogueRowCount() - testing::NoteRowCount());
}

std::string Line(std::string_view text) {
  return std::string(text) + "\n";
}

std::string Complete() {
  return GoldenFile("complete.json");
}

struct ConsoleCase {
  const char* name;
  // The setup file in the folder; none for a folder without one.
  std::optional<std::string> setupFile;
  bool readOnly = false;
  std::vector<std::string> arguments;  // after the program's name
  int exitCode = 0;
  std::string out;
  std::string err;
  // The setup file afterwards; none where it must be as it was.
  std::optional<std::string> fileAfter;
  // Whether the run got as far as the save, which leaves its lock file.
  bool locked = false;
};

void PrintTo(const ConsoleCase& c, std::ostream* out) {
  *out << c.name;
}

// An edited setup file, the stamp line as the fixed clock writes it.
std::string CompleteWith(const std::vector<std::pair<std::string, std::string>>& lines) {
  return WithEntries(Complete(), lines);
}

// The value is given as the program prints it, not as the file holds it. The pointers are used
// only during the call, so a case may pass c_str() of a temporary string, which lives until the
// whole expression is done.
std::string Failing(const char* key, const char* value, const char* reason) {
  return Line(FillIn(kConsoleRowFailsLine, {key, value, reason}));
}

// Both values are given as printed, so a password is written here as its asterisks.
std::string Change(const char* key, const char* before, const char* after) {
  return Line(FillIn(kConsoleChangeLine, {key, before, after}));
}

std::string Unwritten(const char* key, const char* before, const char* after) {
  return Line(FillIn(kConsoleUnwrittenChangeLine, {key, before, after}));
}

std::string NotWritten() {
  return Line(kConsoleNotWrittenMessage);
}

std::string NotWrittenWrongUse() {
  return Line(kConsoleNotWrittenWrongUseMessage);
}

std::string AllValid() {
  return Line(FillIn(kConsoleAllValidSummary, {KeyCount(), kFileMark}));
}

// The count is the number of failing rows, set against all the rows judged.
std::string SomeInvalid(int count) {
  return Line(FillIn(kConsoleSomeInvalidSummary, {std::to_string(count), KeyCount(), kFileMark}));
}

std::string Usage() {
  return kConsoleUsageText;
}

// In Danish only: the conversion error's own words are the window's box.
std::string NotAnInteger(const char* reason) {
  return std::string(reason) + " " + kConsoleNotAnIntegerText;
}

using testing::kAccessDenied;

// The complete file with lines of keys that the program does not know,
// after its opening brace.
std::string WithUnknownKeys() {
  std::string bytes = Complete();
  bytes.insert(bytes.find("\r\n") + 2,
               "\"printer_port\"                : \"COM3\",\r\n\"Printer_Port\": \"COM4\",\r\n"
               "\"lyd\": \"til\",\r\n");
  return bytes;
}

std::string UnknownKeysLine() {
  return Line(FillIn(kConsoleUnknownKeysLine, {"printer_port, lyd"}));
}

std::vector<ConsoleCase> Cases() {
  const std::string invalid =
      WithEntries(Complete(), {{"firmanavn", "\"\""}, {"top", "abc"}, {"auto_login", "\"ja\""}});
  return {
      {"CheckValid", Complete(), false, {"kontroller", "@MAPPE@"}, 0, AllValid(), "", {}},
      // The load stops at top, whose value is no integer: the rows after it
      // are judged all the same.
      {"CheckInvalid",
       invalid,
       false,
       {"kontroller", "@MAPPE@"},
       1,
       Failing("firmanavn", "", kMustBeFilledReason) +
           Failing("top", "abc", NotAnInteger(FailureReason("top").c_str()).c_str()) +
           Failing("auto_login", "JA", FailureReason("auto_login").c_str()) + SomeInvalid(3),
       "",
       {}},
      // The grid's whole reason, the setup file's carrying included.
      {"CheckValueTheReadingChanged",
       WithEntries(Complete(), {{"from_pos_map", "\"C:\\Fra_POS\""}}),
       false,
       {"kontroller", "@MAPPE@"},
       1,
       Failing("from_pos_map", "C\\Fra_POS",
               FillIn(kChangedByReadingReason, {"C:\\Fra_POS", "C\\Fra_POS", kLostColon}).c_str()) +
           SomeInvalid(1),
       "",
       {}},
      // Keys the program does not know fail no row, and are said.
      {"CheckUnknownKeys",
       WithUnknownKeys(),
       false,
       {"kontroller", "@MAPPE@"},
       0,
       AllValid() + UnknownKeysLine(),
       "",
       {}},
      {"CheckNoSetupFile",
       {},
       false,
       {"kontroller", "@MAPPE@"},
       2,
       Line(FillIn(kConsoleSetupFileMissingMessage, {kFileMark})),
       Line(FillIn(kConsoleSetupFileMissingMessage, {kFileMark})),
       {}},
      // The changes in the file's order, each as the till reads it.
      {"SetValid",
       Complete(),
       false,
       {"saet", "firmanavn=Bøgely Is", "auto_login=n", "password=ny", "--mappe", "@MAPPE@"},
       0,
       Change("firmanavn", "Bageriet Ærø ApS", "Bøgely Is") + Change("password", "********", "**") +
           Change("auto_login", "J", "N") + AllValid() + Line(kSavedMessage),
       "",
       CompleteWith(
           {{"firmanavn", "\"Bøgely Is\""}, {"auto_login", "\"N\""}, {"password", "\"ny\""}}),
       true},
      // Only what changes is listed: the rest is as the file has it.
      {"SetOneValueOfMany",
       Complete(),
       false,
       {"saet", "delay_msek=350", "top=200", "--mappe", "@MAPPE@"},
       0,
       Change("delay_msek", "300", "350") + AllValid() + Line(kSavedMessage),
       "",
       CompleteWith({{"delay_msek", "350"}}),
       true},
      // The save leaves them out; the backup keeps the file with them.
      {"SetOnAFileWithUnknownKeys",
       WithUnknownKeys(),
       false,
       {"saet", "delay_msek=350", "--mappe", "@MAPPE@"},
       0,
       Change("delay_msek", "300", "350") + AllValid() + UnknownKeysLine() + Line(kSavedMessage),
       "",
       CompleteWith({{"delay_msek", "350"}}),
       true},
      // The folder before the values, as a script may put it.
      {"SetFolderBeforeTheValues",
       Complete(),
       false,
       {"saet", "--mappe", "@MAPPE@", "delay_msek=350"},
       0,
       Change("delay_msek", "300", "350") + AllValid() + Line(kSavedMessage),
       "",
       CompleteWith({{"delay_msek", "350"}}),
       true},
      {"SetValueTheFileHas",
       Complete(),
       false,
       {"saet", "delay_msek=300", "auto_login=j", "--mappe", "@MAPPE@"},
       0,
       Line(kConsoleNothingToChangeMessage),
       "",
       {},
       true},
      {"SetTrial",
       Complete(),
       false,
       {"saet", "delay_msek=350", "--proev", "--mappe", "@MAPPE@"},
       0,
       Line(FillIn(kConsoleTrialChangeLine, {"delay_msek", "300", "350"})) + AllValid() +
           Line(kConsoleTrialWouldWriteMessage),
       "",
       {},
       true},
      {"SetTrialValueTheFileHas",
       Complete(),
       false,
       {"saet", "--proev", "delay_msek=300", "--mappe", "@MAPPE@"},
       0,
       AllValid() + Line(kConsoleTrialNothingToChangeMessage),
       "",
       {},
       true},
      {"SetTrialInvalid",
       Complete(),
       false,
       {"saet", "firmanavn=", "--proev", "--mappe", "@MAPPE@"},
       1,
       Unwritten("firmanavn", "Bageriet Ærø ApS", "") +
           Failing("firmanavn", "", kMustBeFilledReason) + SomeInvalid(1) + NotWritten(),
       NotWritten(),
       {},
       true},
      {"SetInvalid",
       Complete(),
       false,
       {"saet", "firmanavn=", "--mappe", "@MAPPE@"},
       1,
       Unwritten("firmanavn", "Bageriet Ærø ApS", "") +
           Failing("firmanavn", "", kMustBeFilledReason) + SomeInvalid(1) + NotWritten(),
       NotWritten(),
       {},
       true},
      {"SetValueTheFileCannotCarry",
       Complete(),
       false,
       {"saet", "firmanavn=Hansen, Jensen", "--mappe", "@MAPPE@"},
       1,
       Unwritten("firmanavn", "Bageriet Ærø ApS", "Hansen, Jensen") +
           Failing("firmanavn", "Hansen, Jensen",
                   FillIn(kNotCarriedReason, {kLostComma, "Hansen Jensen,"}).c_str()) +
           SomeInvalid(1) + NotWritten(),
       NotWritten(),
       {},
       true},
      {"SetNotAnInteger",
       Complete(),
       false,
       {"saet", "delay_msek=abc", "--mappe", "@MAPPE@"},
       1,
       Unwritten("delay_msek", "300", "abc") +
           Failing("delay_msek", "abc", NotAnInteger(FailureReason("delay_msek").c_str()).c_str()) +
           SomeInvalid(1) + NotWritten(),
       NotWritten(),
       {},
       true},
      // A command refused before the save: the file's own rows, then why.
      {"SetUnknownKey",
       Complete(),
       false,
       {"saet", "fimranavn=x", "--mappe", "@MAPPE@"},
       3,
       AllValid() + Line(FillIn(kConsoleUnknownKeyMessage, {"fimranavn", "\"firmanavn\""})) +
           NotWrittenWrongUse(),
       Line(FillIn(kConsoleUnknownKeyMessage, {"fimranavn", "\"firmanavn\""})) +
           NotWrittenWrongUse() + Usage(),
       {}},
      {"SetNoteRow",
       Complete(),
       false,
       {"saet", "notat_1=x", "--mappe", "@MAPPE@"},
       3,
       AllValid() + Line(FillIn(kConsoleNoteRowMessage, {"notat_1"})) + NotWrittenWrongUse(),
       Line(FillIn(kConsoleNoteRowMessage, {"notat_1"})) + NotWrittenWrongUse() + Usage(),
       {}},
      {"SetKeyTwice",
       Complete(),
       false,
       {"saet", "firmanavn=a", "firmanavn=b", "--mappe", "@MAPPE@"},
       3,
       AllValid() + Line(FillIn(kConsoleKeyTwiceMessage, {"firmanavn"})) + NotWrittenWrongUse(),
       Line(FillIn(kConsoleKeyTwiceMessage, {"firmanavn"})) + NotWrittenWrongUse() + Usage(),
       {}},
      {"SetTooLong",
       Complete(),
       false,
       {"saet", "firmanavn=" + std::string(251, 'x'), "--mappe", "@MAPPE@"},
       1,
       AllValid() + Line(FillIn(kConsoleValueTooLongMessage, {"firmanavn", "251", "250"})) +
           NotWritten(),
       Line(FillIn(kConsoleValueTooLongMessage, {"firmanavn", "251", "250"})) + NotWritten(),
       {}},
      {"SetCharacterOutsideTheSet",
       Complete(),
       false,
       {"saet", "firmanavn=Ærø ✓", "--mappe", "@MAPPE@"},
       1,
       AllValid() + Line(FillIn(kConsoleCharacterOutsideSetMessage, {"firmanavn", "5", "✓"})) +
           NotWritten(),
       Line(FillIn(kConsoleCharacterOutsideSetMessage, {"firmanavn", "5", "✓"})) + NotWritten(),
       {}},
      {"SetPasswordCharacterIsMasked",
       Complete(),
       false,
       {"saet", "password=ab✓", "--mappe", "@MAPPE@"},
       1,
       AllValid() + Line(FillIn(kConsoleCharacterOutsideSetMessage, {"password", "3", "*"})) +
           NotWritten(),
       Line(FillIn(kConsoleCharacterOutsideSetMessage, {"password", "3", "*"})) + NotWritten(),
       {}},
      // A script saved in Latin-1: "Æblehave" as one byte for the Æ.
      {"SetArgumentNotUtf8",
       Complete(),
       false,
       {"saet",
        "firmanavn=\xC6"
        "blehave",
        "--mappe", "@MAPPE@"},
       3,
       Line(FillIn(kConsoleArgumentNotUtf8Message, {"2"})),
       Line(FillIn(kConsoleArgumentNotUtf8Message, {"2"})),
       {}},
      {"CheckFolderNotUtf8",
       Complete(),
       false,
       {"kontroller", "C:\\Kasse \xD8"},
       3,
       Line(FillIn(kConsoleArgumentNotUtf8Message, {"2"})),
       Line(FillIn(kConsoleArgumentNotUtf8Message, {"2"})),
       {}},
      // An unset variable of a script: not the folder the program runs in.
      {"CheckEmptyFolder",
       Complete(),
       false,
       {"kontroller", ""},
       3,
       Line(kConsoleEmptyFolderMessage),
       Line(kConsoleEmptyFolderMessage) + Usage(),
       {}},
      {"SetEmptyFolder",
       Complete(),
       false,
       {"saet", "delay_msek=350", "--mappe", ""},
       3,
       Line(kConsoleEmptyFolderMessage),
       Line(kConsoleEmptyFolderMessage) + Usage(),
       {}},
      // On Windows, "C:\Kasse\" --json" arrives as one folder with a quote.
      {"CheckFolderThatSwallowedTheLine",
       Complete(),
       false,
       {"kontroller", "C:\\Kasse\" --json"},
       3,
       Line(FillIn(kConsoleFolderWithQuoteMessage, {"C:\\Kasse\" --json"})),
       Line(FillIn(kConsoleFolderWithQuoteMessage, {"C:\\Kasse\" --json"})),
       {}},
      {"SetNoSetupFile",
       {},
       false,
       {"saet", "firmanavn=x", "--mappe", "@MAPPE@"},
       2,
       Line(FillIn(kConsoleSetupFileMissingMessage, {kFileMark})),
       Line(FillIn(kConsoleSetupFileMissingMessage, {kFileMark})),
       {}},
      // The last line says that nothing was written, and why.
      {"SetReadOnlyFile",
       Complete(),
       true,
       {"saet", "firmanavn=x", "--mappe", "@MAPPE@"},
       2,
       Unwritten("firmanavn", "Bageriet Ærø ApS", "x") + AllValid() +
           Line(FillIn(kConsoleSetupFileNotWrittenMessage,
                       {kFileMark, platform::SystemErrorText(kAccessDenied) + " [@FIL@]"})),
       Line(FillIn(kConsoleSetupFileNotWrittenMessage,
                   {kFileMark, platform::SystemErrorText(kAccessDenied) + " [@FIL@]"})),
       {},
       true},
      {"NoCommand",
       Complete(),
       false,
       {},
       3,
       Line(kConsoleWrongUseMessage),
       Line(kConsoleWrongUseMessage) + Usage(),
       {}},
      {"UnknownOption",
       Complete(),
       false,
       {"kontroller", "--hurtig"},
       3,
       Line(kConsoleWrongUseMessage),
       Line(kConsoleWrongUseMessage) + Usage(),
       {}},
      {"Help", Complete(), false, {"--help"}, 0, Usage(), "", {}},
      {"SetHelp", Complete(), false, {"saet", "--help"}, 0, Usage(), "", {}},
  };
}

class ConsoleCommandTest : public ::testing::TestWithParam<ConsoleCase> {};

TEST_P(ConsoleCommandTest, PrintsAndWritesWhatItShould) {
  const ConsoleCase& c = GetParam();
  testing::ScratchFolder folder;
  const fs::path setupFile = SetupFilePath(folder.path());
  if (c.setupFile) WriteBytes(setupFile, *c.setupFile);
  if (c.readOnly) fs::permissions(setupFile, fs::perms(0444));
  const std::string folderText = PathText(folder.path());
  const std::string fileText = PathText(setupFile);

  std::vector<std::string> arguments{"pelrax_json_konsol"};
  for (const std::string& argument : c.arguments) {
    arguments.push_back(Replaced(argument, kFolderMark, folderText));
  }
  ConsoleStreams streams;
  const int exitCode = RunConsole(arguments, folder.path(), streams, FixedClock());

  EXPECT_EQ(exitCode, c.exitCode);
  EXPECT_EQ(streams.out, Replaced(c.out, kFileMark, fileText));
  EXPECT_EQ(streams.err, Replaced(c.err, kFileMark, fileText));
  // No field table anywhere: the table was in memory.
  std::set<std::string> expectedFiles;
  if (c.setupFile) expectedFiles.insert(kSetupFileName);
  if (c.fileAfter) expectedFiles.insert(std::string(kSetupFileName) + ".bak");
  // A write that changes the setup keeps the one it replaced in the history.
  if (c.fileAfter) expectedFiles.insert("PELRAX_INTG.historik");
  if (c.locked) expectedFiles.insert(std::string(kSetupFileName) + ".lock");
  EXPECT_EQ(FolderListing(folder.path()), expectedFiles);
  if (c.setupFile) {
    EXPECT_EQ(ReadBytes(setupFile), c.fileAfter.value_or(*c.setupFile));
  }
  if (c.fileAfter) {
    EXPECT_EQ(ReadBytes(fs::path(setupFile) += ".bak"), *c.setupFile);
  }
  if (c.readOnly) fs::permissions(setupFile, fs::perms(0644));
}

// The case's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ConsoleCommandTest, ::testing::ValuesIn(Cases()),
                         [](const auto& row) { return std::string(row.param.name); });

// The same edit through the window's commands, on a field table file of its
// own, gives the same file, byte for byte: the console's saet is the
// window's load, edit and save.
TEST(ConsoleSetTest, WritesWhatTheWindowsSaveWrites) {
  const std::vector<std::pair<std::string, std::string>> edits{
      {"firmanavn", "Bøgely Is"}, {"kvitteringFormat", "xml"}, {"top", "$10"}};
  testing::ScratchFolder windowFolder;
  WriteBytes(SetupFilePath(windowFolder.path()), Complete());
  {
    FieldDatabase database;
    OpenFieldDatabase(database, windowFolder.path());
    auto dialogs = testing::RecordingDialogs::AnsweringAll(true);
    CommandState grid;
    ReloadFromSetupFile(database, dialogs, grid);
    for (const auto& [key, value] : edits) {
      FieldRow row = *database.FindRow(key);
      row.value = Utf8ToAnsi(value);
      StoreEditedValue(database, row);
    }
    RunSaveCommand(database, dialogs, grid, FixedClock());
  }

  testing::ScratchFolder consoleFolder;
  WriteBytes(SetupFilePath(consoleFolder.path()), Complete());
  std::vector<std::string> arguments{"pelrax_json_konsol", "saet"};
  for (const auto& [key, value] : edits) arguments.push_back(key + "=" + value);
  arguments.insert(arguments.end(), {"--mappe", PathText(consoleFolder.path())});
  ConsoleStreams streams;
  EXPECT_EQ(RunConsole(arguments, consoleFolder.path(), streams, FixedClock()), 0) << streams.err;

  const std::string written = ReadBytes(SetupFilePath(consoleFolder.path()));
  EXPECT_EQ(written, ReadBytes(SetupFilePath(windowFolder.path())));
  EXPECT_EQ(written,
            CompleteWith(
                {{"firmanavn", "\"Bøgely Is\""}, {"kvitteringFormat", "\"XML\""}, {"top", "16"}}));
}

// --json: one object that a script reads, the password masked.
TEST(ConsoleJsonTest, CheckGivesEveryRowItsVerdict) {
  testing::ScratchFolder folder;
  WriteBytes(SetupFilePath(folder.path()), WithEntries(Complete(), {{"firmanavn", "\"\""}}));
  ConsoleStreams streams;
  const std::vector<std::string> arguments{"pelrax_json_konsol", "kontroller",
                                           PathText(folder.path()), "--json"};
  EXPECT_EQ(RunConsole(arguments, folder.path(), streams, FixedClock()), 1);
  EXPECT_EQ(streams.err, "");
  const auto report = nlohmann::json::parse(streams.out);
  EXPECT_EQ(report["kommando"], "kontroller");
  EXPECT_EQ(report["fil"], PathText(SetupFilePath(folder.path())));
  EXPECT_EQ(report["slutkode"], 1);
  EXPECT_EQ(report["fejlende_felter"], 1);
  EXPECT_EQ(report["ukendte_felter"], nlohmann::json::array());
  ASSERT_EQ(report["felter"].size(), static_cast<std::size_t>(std::stoi(KeyCount())));
  for (const auto& row : report["felter"]) {
    if (row["felt"] == "firmanavn") {
      EXPECT_EQ(row, nlohmann::json({{"felt", "firmanavn"},
                                     {"vaerdi", ""},
                                     {"ok", false},
                                     {"aarsag", kMustBeFilledReason}}));
    } else if (row["felt"] == "password") {
      EXPECT_EQ(row["vaerdi"], "********");
    } else {
      EXPECT_EQ(row["ok"], true) << row.dump();
    }
  }
  EXPECT_EQ(streams.out.find("hemmelig"), std::string::npos);
}

TEST(ConsoleJsonTest, SetSaysWhatChangedAndThatTheFileIsWritten) {
  testing::ScratchFolder folder;
  WriteBytes(SetupFilePath(folder.path()), Complete());
  ConsoleStreams streams;
  const std::vector<std::string> arguments{"pelrax_json_konsol",   "--json",       "sæt",
                                           "password=ny",          "auto_login=n", "--mappe",
                                           PathText(folder.path())};
  EXPECT_EQ(RunConsole(arguments, folder.path(), streams, FixedClock()), 0);
  const auto report = nlohmann::json::parse(streams.out);
  EXPECT_EQ(report["kommando"], "saet");
  EXPECT_EQ(report["skrevet"], true);
  EXPECT_EQ(report["aendret"], true);
  EXPECT_EQ(report["proeve"], false);
  // In the file's order, each marked as written.
  EXPECT_EQ(report["aendringer"], nlohmann::json::parse(R"([
      {"felt":"password","foer":"********","efter":"**","ok":true,"aarsag":"","skrevet":true},
      {"felt":"auto_login","foer":"J","efter":"N","ok":true,"aarsag":"","skrevet":true}])"));
  EXPECT_EQ(report["beskeder"], nlohmann::json::array({kSavedMessage}));
  EXPECT_EQ(report["fejl"], nlohmann::json::array());
  EXPECT_EQ(streams.out.find("hemmelig"), std::string::npos);
}

// The value of key in the report's felter.
std::string FieldValue(const nlohmann::json& report, std::string_view key) {
  for (const auto& row : report["felter"]) {
    if (row["felt"] == key) return row["vaerdi"];
  }
  return "(none)";
}

nlohmann::json RunJson(const testing::ScratchFolder& folder, std::vector<std::string> arguments,
                       int expectedExit, const StampClock& clock = FixedClock()) {
  arguments.insert(arguments.begin(), "pelrax_json_konsol");
  arguments.push_back("--json");
  ConsoleStreams streams;
  EXPECT_EQ(RunConsole(arguments, folder.path(), streams, clock), expectedExit) << streams.out;
  // One object on standard output, and nothing else anywhere.
  EXPECT_EQ(streams.err, "");
  EXPECT_EQ(std::count(streams.out.begin(), streams.out.end(), '\n'), 1) << streams.out;
  return nlohmann::json::parse(streams.out);
}

// A failed saet: felter show what the file holds, the changes say that they
// were not written, and the reason is the last error.
TEST(ConsoleJsonTest, FailedSetShowsTheFilesValuesAndNothingWritten) {
  testing::ScratchFolder folder;
  WriteBytes(SetupFilePath(folder.path()), Complete());
  const auto report = RunJson(folder, {"saet", "firmanavn=", "delay_msek=350"}, 1);
  EXPECT_EQ(report["skrevet"], false);
  EXPECT_EQ(report["aendret"], false);
  EXPECT_EQ(FieldValue(report, "firmanavn"), "Bageriet Ærø ApS");
  EXPECT_EQ(FieldValue(report, "delay_msek"), "300");
  EXPECT_EQ(report["fejlende_felter"], 0);
  EXPECT_EQ(report["aendringer"], nlohmann::json::parse(R"([
      {"felt":"firmanavn","foer":"Bageriet Ærø ApS","efter":"","ok":false,
       "aarsag":")" + std::string(kMustBeFilledReason) + R"(","skrevet":false},
      {"felt":"delay_msek","foer":"300","efter":"350","ok":true,"aarsag":"","skrevet":false}])"));
  EXPECT_EQ(report["fejl"].back(), kConsoleNotWrittenMessage);
  EXPECT_EQ(ReadBytes(SetupFilePath(folder.path())), Complete());
}

TEST(ConsoleJsonTest, CheckNamesTheKeysItDoesNotKnow) {
  testing::ScratchFolder folder;
  WriteBytes(SetupFilePath(folder.path()), WithUnknownKeys());
  const auto report = RunJson(folder, {"kontroller", PathText(folder.path())}, 0);
  EXPECT_EQ(report["ukendte_felter"], nlohmann::json::array({"printer_port", "lyd"}));
  EXPECT_EQ(report["fejlende_felter"], 0);
}

// A folder given relative to where the program runs: the report names the
// file by its whole path.
TEST(ConsoleJsonTest, AFolderGivenRelativeIsNamedWhole) {
  testing::ScratchFolder folder;
  fs::create_directories(folder.path() / "Kasse 1");
  WriteBytes(SetupFilePath(folder.path() / "Kasse 1"), Complete());
  const fs::path before = fs::current_path();
  fs::current_path(folder.path());
  const auto report = RunJson(folder, {"kontroller", "Kasse 1"}, 0);
  fs::current_path(before);
  EXPECT_EQ(report["fil"], PathText(SetupFilePath(fs::absolute(folder.path() / "Kasse 1"))));
}

// A file that cannot be written: the JSON says that nothing was written and
// why, and shows the values the till still has.
TEST(ConsoleJsonTest, SetOfAReadOnlyFileSaysNothingWasWritten) {
  testing::ScratchFolder folder;
  const fs::path setupFile = SetupFilePath(folder.path());
  WriteBytes(setupFile, Complete());
  fs::permissions(setupFile, fs::perms(0444));
  const auto report =
      RunJson(folder, {"saet", "delay_msek=350", "--mappe", PathText(folder.path())}, 2);
  fs::permissions(setupFile, fs::perms(0644));
  EXPECT_EQ(report["skrevet"], false);
  EXPECT_EQ(report["aendret"], false);
  EXPECT_EQ(report["aendringer"][0]["skrevet"], false);
  EXPECT_EQ(FieldValue(report, "delay_msek"), "300");
  EXPECT_TRUE(
      std::string(report["fejl"].back())
          .starts_with(FillIn(kConsoleSetupFileNotWrittenMessage, {PathText(setupFile), ""})))
      << report["fejl"].dump();
  EXPECT_EQ(ReadBytes(setupFile), Complete());
}

// Wrong use with --json: still one object, the command named where it was,
// the usage inside, the file's rows wherever the file was read.
struct WrongUseCase {
  const char* name;
  std::vector<std::string> arguments;  // after the program's name; --json added
  int exitCode;
  const char* command;
  bool usage;     // the object holds the usage
  bool fileRead;  // felter holds every key
};

void PrintTo(const WrongUseCase& c, std::ostream* out) {
  *out << c.name;
}

class ConsoleWrongUseJsonTest : public ::testing::TestWithParam<WrongUseCase> {};

TEST_P(ConsoleWrongUseJsonTest, IsOneObjectThatSaysWhatWasAsked) {
  const WrongUseCase& c = GetParam();
  testing::ScratchFolder folder;
  WriteBytes(SetupFilePath(folder.path()), Complete());
  std::vector<std::string> arguments;
  for (const std::string& argument : c.arguments) {
    arguments.push_back(Replaced(argument, kFolderMark, PathText(folder.path())));
  }
  const auto report = RunJson(folder, arguments, c.exitCode);
  EXPECT_EQ(report["kommando"], c.command);
  EXPECT_EQ(report["slutkode"], c.exitCode);
  EXPECT_EQ(report.contains("brug"), c.usage);
  if (c.usage) {
    EXPECT_EQ(report["brug"], kConsoleUsageText);
  }
  EXPECT_FALSE(report["fejl"].empty());
  EXPECT_EQ(report["felter"].size(), c.fileRead ? std::stoul(KeyCount()) : 0u);
  EXPECT_EQ(ReadBytes(SetupFilePath(folder.path())), Complete());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConsoleWrongUseJsonTest,
    ::testing::Values(
        WrongUseCase{"SetWithoutValues", {"saet", "--mappe", "@MAPPE@"}, 3, "saet", true, false},
        WrongUseCase{"UnknownOption", {"kontroller", "--hurtig"}, 3, "kontroller", true, false},
        WrongUseCase{"NoCommand", {}, 3, "", true, false},
        // One till's history: its numbers are those of that till alone.
        WrongUseCase{
            "HistoryOfTwoFolders", {"historik", "@MAPPE@", "@MAPPE@"}, 3, "historik", true, false},
        WrongUseCase{"RestoreToTwoFolders",
                     {"gendan", "1", "--mappe", "@MAPPE@", "--mappe", "@MAPPE@"},
                     3,
                     "gendan",
                     true,
                     false},
        WrongUseCase{
            "RestoreWithoutANumber", {"gendan", "--mappe", "@MAPPE@"}, 3, "gendan", true, false},
        WrongUseCase{
            "RestoreNotANumber", {"gendan", "-", "--mappe", "@MAPPE@"}, 3, "gendan", true, false},
        WrongUseCase{
            "UnknownKey", {"saet", "fimranavn=x", "--mappe", "@MAPPE@"}, 3, "saet", true, true},
        WrongUseCase{"ValueOutsideTheSet",
                     {"saet", "firmanavn=Łódź", "--mappe", "@MAPPE@"},
                     1,
                     "saet",
                     false,
                     true},
        WrongUseCase{"ArgumentNotUtf8",
                     {"saet",
                      "firmanavn=\xC6"
                      "blehave",
                      "--mappe", "@MAPPE@"},
                     3,
                     "saet",
                     false,
                     false}),
    [](const auto& row) { return std::string(row.param.name); });

// The bytes with the stamp line that clock gives.
std::string WithStamp(std::string bytes, const StampClock& clock) {
  const std::size_t at = bytes.find("\r\n\"notat\"") + 2;
  const std::size_t end = bytes.find("\r\n", at);
  return bytes.replace(at, end - at, StampLine(clock.LocalNow(), clock.TimeSeparator()));
}

// Runs repeated on one folder, each with a clock of its own so that a
// rewrite would show in the stamp: the file, its backup and what each run
// says, byte for byte.
struct RepeatRun {
  std::vector<std::string> assignments;
  bool changed;  // aendret and skrevet
  // The file after the run, from the fixture; none where it is as before.
  std::optional<std::vector<std::pair<std::string, std::string>>> fileAfter;
};

struct RepeatCase {
  const char* name;
  std::vector<RepeatRun> runs;
};

void PrintTo(const RepeatCase& c, std::ostream* out) {
  *out << c.name;
}

class ConsoleRepeatTest : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(ConsoleRepeatTest, ChangesTheFileOnlyWhereTheSetupChanges) {
  testing::ScratchFolder folder;
  const fs::path setupFile = SetupFilePath(folder.path());
  const fs::path backup = fs::path(setupFile) += ".bak";
  WriteBytes(setupFile, Complete());
  std::optional<std::string> lastSetupBefore;  // what the backup must hold
  int hour = 8;
  for (const RepeatRun& run : GetParam().runs) {
    const std::string before = ReadBytes(setupFile);
    const std::optional<std::string> backupBefore =
        fs::exists(backup) ? std::optional(ReadBytes(backup)) : std::nullopt;
    const FixedClock clock(":", FixedClock::Moment(2027, 1, 3, hour++, 0, 0));
    std::vector<std::string> arguments{"saet"};
    arguments.insert(arguments.end(), run.assignments.begin(), run.assignments.end());
    arguments.insert(arguments.end(), {"--mappe", PathText(folder.path())});
    const auto report = RunJson(folder, arguments, 0, clock);
    EXPECT_EQ(report["aendret"], run.changed);
    EXPECT_EQ(report["skrevet"], run.changed);
    EXPECT_EQ(report["aendringer"].empty(), !run.changed) << report["aendringer"].dump();
    if (run.fileAfter) {
      EXPECT_EQ(ReadBytes(setupFile), WithStamp(WithEntries(Complete(), *run.fileAfter), clock));
      lastSetupBefore = before;
    } else {
      EXPECT_EQ(ReadBytes(setupFile), before);
    }
    if (lastSetupBefore) {
      EXPECT_EQ(ReadBytes(backup), *lastSetupBefore);
    } else {
      EXPECT_EQ(fs::exists(backup), backupBefore.has_value());
    }
  }
}

const std::vector<std::pair<std::string, std::string>> kDelay350{{"delay_msek", "350"}};

INSTANTIATE_TEST_SUITE_P(
    Cases, ConsoleRepeatTest,
    ::testing::Values(
        RepeatCase{"TheSameChangeTwice",
                   {{{"delay_msek=350"}, true, kDelay350}, {{"delay_msek=350"}, false, {}}}},
        RepeatCase{"AValueTheFileHas", {{{"delay_msek=300"}, false, {}}}},
        RepeatCase{"AValueTheRulesMakeWhatTheFileHas", {{{"auto_login=j"}, false, {}}}},
        RepeatCase{"ARealChangeAfterNone",
                   {{{"delay_msek=300"}, false, {}}, {{"delay_msek=350"}, true, kDelay350}}},
        RepeatCase{"ChangeAndBackAgain",
                   {{{"delay_msek=350"}, true, kDelay350},
                    {{"delay_msek=350"}, false, {}},
                    {{"delay_msek=300"}, true, {{{"delay_msek", "300"}}}}}}),
    [](const auto& row) { return std::string(row.param.name); });

// Another save holds the lock all the time that saet waits: nothing is
// written, and saet says why.
TEST(ConsoleLockTest, AnotherSaveHoldingTheFileStopsTheRun) {
  testing::ScratchFolder folder;
  const fs::path setupFile = SetupFilePath(folder.path());
  WriteBytes(setupFile, Complete());
  const std::optional<platform::SaveLock> other = platform::SaveLock::Take(setupFile);
  ASSERT_TRUE(other && other->Holds());
  const auto report = RunJson(
      folder, {"saet", "delay_msek=350", "--mappe", PathText(folder.path())}, kExitFileFailed);
  EXPECT_EQ(report["fejl"], nlohmann::json::array({kOtherSaveRunningMessage}));
  EXPECT_EQ(report["skrevet"], false);
  EXPECT_EQ(FieldValue(report, "delay_msek"), "300");
  EXPECT_EQ(ReadBytes(setupFile), Complete());
  EXPECT_EQ(FolderListing(folder.path()),
            (std::set<std::string>{kSetupFileName, std::string(kSetupFileName) + ".lock"}));
}

}  // namespace
}  // namespace pelrax
