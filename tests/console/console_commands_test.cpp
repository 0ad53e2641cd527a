// The console program's two commands, run through its entry with the real
// load, validation and save behind it, on a till's folder in a scratch
// folder: the exit code, the lines printed, and the files after, byte for
// byte.
#include "console/console_run.h"

#include <gtest/gtest.h>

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
#include "platform/system_error_text.h"
#include "setupfile/setup_file.h"
#include "store/field_database_setup.h"
#include "support/catalogue_counts.h"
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
using testing::CrLfLines;
using testing::EntryLine;
using testing::FixedClock;
using testing::FolderListing;
using testing::GoldenFile;
using testing::ReadBytes;
using testing::WithEntries;
using testing::WriteBytes;

// Stand for the scratch folder and its setup file in a case's arguments and
// expected lines.
constexpr std::string_view kFolderMark = "@MAPPE@";
constexpr std::string_view kFileMark = "@FIL@";

std::string Replaced(std::string_view text, std::string_view mark, const std::string& by) {
  std::string replaced;
  for (std::size_t at = 0;;) {
    const std::size_t found = text.find(mark, at);
    replaced += text.substr(at, found - at);
    if (found == std::string_view::npos) return replaced;
    replaced += by;
    at = found + mark.size();
  }
}

// The keys the check judges: every row but the notes.
std::string KeyCount() {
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
};

void PrintTo(const ConsoleCase& c, std::ostream* out) {
  *out << c.name;
}

// An edited setup file, the stamp line as the fixed clock writes it.
std::string CompleteWith(const std::vector<std::pair<std::string, std::string>>& lines) {
  return WithEntries(Complete(), lines);
}

std::string Failing(const char* key, const char* value, const char* reason) {
  return Line(FillIn(kConsoleRowFailsLine, {key, value, reason}));
}

std::string Change(const char* key, const char* before, const char* after) {
  return Line(FillIn(kConsoleChangeLine, {key, before, after}));
}

std::string AllValid() {
  return Line(FillIn(kConsoleAllValidSummary, {KeyCount(), kFileMark}));
}

std::string SomeInvalid(int count) {
  return Line(FillIn(kConsoleSomeInvalidSummary, {std::to_string(count), KeyCount(), kFileMark}));
}

std::string Usage() {
  return kConsoleUsageText;
}

std::string NotAnInteger(const char* reason, const char* value) {
  return std::string(reason) + " " + kConsoleNotAnIntegerText + " ('" + value +
         "' is not a valid integer value)";
}

#ifdef _WIN32
constexpr int kAccessDenied = 5;  // ERROR_ACCESS_DENIED
#else
constexpr int kAccessDenied = EACCES;
#endif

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
           Failing("top", "abc", NotAnInteger(kMustBePopupPositionReason, "abc").c_str()) +
           Failing("auto_login", "JA", kMustBeYesOrNoReason) + SomeInvalid(3),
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
      {"CheckNoSetupFile",
       {},
       false,
       {"kontroller", "@MAPPE@"},
       2,
       "",
       Line(FillIn(kConsoleSetupFileMissingMessage, {kFileMark})),
       {}},
      {"SetValid",
       Complete(),
       false,
       {"saet", "firmanavn=Bøgely Is", "auto_login=n", "password=ny", "--mappe", "@MAPPE@"},
       0,
       Change("firmanavn", "Bageriet Ærø ApS", "Bøgely Is") + Change("auto_login", "J", "N") +
           Change("password", "********", "**") + AllValid() + Line(kSavedMessage),
       "",
       CompleteWith(
           {{"firmanavn", "\"Bøgely Is\""}, {"auto_login", "\"N\""}, {"password", "\"ny\""}})},
      {"SetInvalid",
       Complete(),
       false,
       {"saet", "firmanavn=", "--mappe", "@MAPPE@"},
       1,
       Change("firmanavn", "Bageriet Ærø ApS", "") + Failing("firmanavn", "", kMustBeFilledReason) +
           SomeInvalid(1) + Line(kInvalidRowsMessage) + Line(kConsoleNotWrittenMessage),
       "",
       {}},
      {"SetValueTheFileCannotCarry",
       Complete(),
       false,
       {"saet", "firmanavn=Hansen, Jensen", "--mappe", "@MAPPE@"},
       1,
       Change("firmanavn", "Bageriet Ærø ApS", "Hansen, Jensen") +
           Failing("firmanavn", "Hansen, Jensen",
                   FillIn(kNotCarriedReason, {kLostComma, "Hansen Jensen,"}).c_str()) +
           SomeInvalid(1) + Line(kInvalidRowsMessage) + Line(kConsoleNotWrittenMessage),
       "",
       {}},
      {"SetNotAnInteger",
       Complete(),
       false,
       {"saet", "delay_msek=abc", "--mappe", "@MAPPE@"},
       1,
       Change("delay_msek", "300", "abc") +
           Failing("delay_msek", "abc", NotAnInteger(kMustBeReadDelayReason, "abc").c_str()) +
           SomeInvalid(1) + Line(kConsoleNotWrittenMessage),
       "",
       {}},
      {"SetUnknownKey",
       Complete(),
       false,
       {"saet", "fimranavn=x", "--mappe", "@MAPPE@"},
       3,
       "",
       Line(FillIn(kConsoleUnknownKeyMessage, {"fimranavn", "\"firmanavn\""})) +
           Line(kConsoleNotWrittenMessage) + Usage(),
       {}},
      {"SetNoteRow",
       Complete(),
       false,
       {"saet", "notat_1=x", "--mappe", "@MAPPE@"},
       3,
       "",
       Line(FillIn(kConsoleNoteRowMessage, {"notat_1"})) + Line(kConsoleNotWrittenMessage) +
           Usage(),
       {}},
      {"SetKeyTwice",
       Complete(),
       false,
       {"saet", "firmanavn=a", "firmanavn=b", "--mappe", "@MAPPE@"},
       3,
       "",
       Line(FillIn(kConsoleKeyTwiceMessage, {"firmanavn"})) + Line(kConsoleNotWrittenMessage) +
           Usage(),
       {}},
      {"SetTooLong",
       Complete(),
       false,
       {"saet", "firmanavn=" + std::string(251, 'x'), "--mappe", "@MAPPE@"},
       1,
       "",
       Line(FillIn(kConsoleValueTooLongMessage, {"firmanavn", "251", "250"})) +
           Line(kConsoleNotWrittenMessage),
       {}},
      {"SetCharacterOutsideTheSet",
       Complete(),
       false,
       {"saet", "firmanavn=Ærø ✓", "--mappe", "@MAPPE@"},
       1,
       "",
       Line(FillIn(kConsoleCharacterOutsideSetMessage, {"firmanavn", "5", "✓"})) +
           Line(kConsoleNotWrittenMessage),
       {}},
      {"SetPasswordCharacterIsMasked",
       Complete(),
       false,
       {"saet", "password=ab✓", "--mappe", "@MAPPE@"},
       1,
       "",
       Line(FillIn(kConsoleCharacterOutsideSetMessage, {"password", "3", "*"})) +
           Line(kConsoleNotWrittenMessage),
       {}},
      {"SetNoSetupFile",
       {},
       false,
       {"saet", "firmanavn=x", "--mappe", "@MAPPE@"},
       2,
       "",
       Line(FillIn(kConsoleSetupFileMissingMessage, {kFileMark})),
       {}},
      {"SetReadOnlyFile",
       Complete(),
       true,
       {"saet", "firmanavn=x", "--mappe", "@MAPPE@"},
       2,
       Change("firmanavn", "Bageriet Ærø ApS", "x") + AllValid(),
       Line(FillIn(kConsoleSetupFileNotWrittenMessage,
                   {kFileMark, platform::SystemErrorText(kAccessDenied) + " [@FIL@]"})),
       {}},
      {"NoCommand", Complete(), false, {}, 3, "", Line(kConsoleWrongUseMessage) + Usage(), {}},
      {"UnknownOption",
       Complete(),
       false,
       {"kontroller", "--hurtig"},
       3,
       "",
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
  EXPECT_EQ(FolderListing(folder.path()), expectedFiles);
  if (c.setupFile) {
    EXPECT_EQ(ReadBytes(setupFile), c.fileAfter.value_or(*c.setupFile));
  }
  if (c.fileAfter) {
    EXPECT_EQ(ReadBytes(fs::path(setupFile) += ".bak"), *c.setupFile);
  }
  if (c.readOnly) fs::permissions(setupFile, fs::perms(0644));
}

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
  EXPECT_EQ(report["aendringer"],
            nlohmann::json::parse(R"([{"felt":"password","foer":"********","efter":"**"},
                                      {"felt":"auto_login","foer":"J","efter":"N"}])"));
  EXPECT_EQ(report["beskeder"], nlohmann::json::array({kSavedMessage}));
  EXPECT_EQ(report["fejl"], nlohmann::json::array());
  EXPECT_EQ(streams.out.find("hemmelig"), std::string::npos);
}

}  // namespace
}  // namespace pelrax
