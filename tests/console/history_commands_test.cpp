// The console's historik and gendan, run through its entry with the real
// load, save and history behind them, on a till's folder in a scratch
// folder: what they print, and the setup file and its history after, byte
// for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "commands/commands.h"
#include "console/console_run.h"
#include "history/setup_history.h"
#include "platform/save_lock.h"
#include "platform/who_saves.h"
#include "setupfile/setup_file.h"
#include "store/store_error.h"
#include "support/catalogue_counts.h"
#include "support/file_bytes.h"
#include "support/fixed_clock.h"
#include "support/scratch_folder.h"
#include "text/danish_texts.h"
#include "text/fill_in.h"

namespace pelrax {
namespace {

namespace fs = std::filesystem;
using testing::FixedClock;
using testing::GoldenFile;
using testing::ReadBytes;
using testing::Replaced;
using testing::WithEntries;
using testing::WriteBytes;

// Stand for the till's folder, its setup file and its history folder in a
// case's arguments and expected lines.
constexpr std::string_view kFolderMark = "@MAPPE@";
constexpr std::string_view kFileMark = "@FIL@";
constexpr std::string_view kHistoryMark = "@HISTORIK@";
// The second generation's file where every save ran at the golden file's
// stamp.
constexpr std::string_view kSecondGenerationMark = "@GENERATION2@";
constexpr std::string_view kSecondGenerationName = "000002_2024-12-13_19-31-05.json";

std::string Line(std::string_view text) {
  return std::string(text) + "\n";
}

std::string Complete() {
  return GoldenFile("complete.json");
}

// The clock of a save at hour on 3 January 2027: the time of the
// generation it keeps.
FixedClock At(int hour) {
  return FixedClock(":", FixedClock::Moment(2027, 1, 3, hour, 0, 0));
}

std::string GenerationName(int sequence, int hour) {
  std::string name = std::to_string(sequence);
  name.insert(0, 6 - name.size(), '0');
  return name + "_2027-01-03_" + (hour < 10 ? "0" : "") + std::to_string(hour) + "-00-00.json";
}

struct ConsoleRun {
  int exitCode = 0;
  std::string out;
  std::string err;
};

// A till's folder with the golden setup file, and the console run on it.
class Till {
 public:
  Till() { WriteBytes(SetupFile(), Complete()); }

  fs::path SetupFile() const { return SetupFilePath(scratch_.path()); }
  fs::path HistoryFolder() const { return HistoryFolderOf(SetupFile()); }
  fs::path Generation(int sequence, int hour) const {
    return HistoryFolder() / GenerationName(sequence, hour);
  }

  // The marks in text as this till's paths.
  std::string Marked(std::string_view text) const {
    std::string marked = Replaced(text, kFolderMark, PathText(scratch_.path()));
    marked = Replaced(marked, kFileMark, PathText(SetupFile()));
    marked =
        Replaced(marked, kSecondGenerationMark, PathText(HistoryFolder() / kSecondGenerationName));
    return Replaced(marked, kHistoryMark, PathText(HistoryFolder()));
  }

  ConsoleRun Console(const std::vector<std::string>& arguments,
                     const StampClock& clock = FixedClock()) const {
    std::vector<std::string> line{"pelrax_json_konsol"};
    for (const std::string& argument : arguments) line.push_back(Marked(argument));
    ConsoleStreams streams;
    ConsoleRun run;
    run.exitCode = RunConsole(line, scratch_.path(), streams, clock);
    run.out = std::move(streams.out);
    run.err = std::move(streams.err);
    return run;
  }

  // A saet of values that changes the setup, and so keeps a generation.
  void Set(std::vector<std::string> values, const StampClock& clock = FixedClock()) const {
    values.insert(values.begin(), "saet");
    values.insert(values.end(), {"--mappe", std::string(kFolderMark)});
    const ConsoleRun run = Console(values, clock);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  }

  // Each generation's file and its bytes, newest first.
  std::vector<std::pair<fs::path, std::string>> History() const {
    std::vector<std::pair<fs::path, std::string>> history;
    for (const pelrax::Generation& generation : ListGenerations(SetupFile())) {
      history.emplace_back(generation.file, fs::is_regular_file(generation.file)
                                                ? ReadBytes(generation.file)
                                                : std::string("(no file)"));
    }
    return history;
  }

 private:
  testing::ScratchFolder scratch_;
};

// The bytes with another day in their stamp line.
std::string WithOtherStamp(std::string bytes) {
  const std::size_t day = bytes.find(kStampLineText) + std::string_view(kStampLineText).size();
  return bytes.replace(day, 2, bytes.compare(day, 2, "01") == 0 ? "02" : "01");
}

// Whether a test can make a generation's file unreadable here. On Windows a
// folder in its place is no file of the history at all, and Wine keeps no
// access list that could refuse the read.
#ifdef _WIN32
constexpr bool kCanMakeUnreadable = false;
#else
constexpr bool kCanMakeUnreadable = true;
#endif

// A generation whose file cannot be read: a folder in its place.
void MakeUnreadable(const fs::path& generation) {
  fs::remove(generation);
  fs::create_directory(generation);
}

std::string OrUnknown(const std::string& info) {
  return info.empty() ? std::string(kConsoleHistoryUnknownInfo) : info;
}

// A generation's line as historik prints it, the user and machine this
// test runs as; a generation without its info file where hour is none.
std::string HeadLine(int number, std::optional<int> hour) {
  if (!hour) {
    const std::string unknown = kConsoleHistoryUnknownInfo;
    return Line(
        FillIn(kConsoleHistoryLine, {std::to_string(number), unknown, unknown, unknown, unknown}));
  }
  const std::string time =
      std::string("2027-01-03 ") + (*hour < 10 ? "0" : "") + std::to_string(*hour) + ":00:00";
  return Line(FillIn(kConsoleHistoryLine,
                     {std::to_string(number), time, OrUnknown(platform::CurrentUserName()),
                      OrUnknown(platform::MachineName()), kConsoleProgramName}));
}

std::string ChangeLine(const char* key, const char* before, const char* after) {
  return Line(FillIn(kConsoleHistoryChangeLine, {FillIn(kValueChangedText, {key, before, after})}));
}

std::string SecretChangeLine(const char* key) {
  return Line(FillIn(kConsoleHistoryChangeLine, {FillIn(kSecretChangedText, {key})}));
}

std::string Summary(int count) {
  return Line(FillIn(kConsoleHistorySummary,
                     {std::to_string(count), kHistoryMark, std::to_string(kKeptGenerations)}));
}

std::string Usage() {
  return kConsoleUsageText;
}

// What is done to the till after its saves, before historik runs.
enum class Afterwards {
  kNothing,
  kSecondCannotBeRead,  // generation 000002 a folder
  kInfoGone,            // generation 000001's info file removed
  kSetupKeptByHand,     // generation 000002 a copy of the setup file, another stamp
  kSetupFileGone,       // the setup file removed
};

struct HistoryCase {
  const char* name;
  // The values of each saet, the first at 8 o'clock, the next an hour later.
  std::vector<std::vector<std::string>> saves;
  Afterwards afterwards = Afterwards::kNothing;
  std::vector<std::string> arguments;  // after the program's name
  int exitCode = 0;
  std::string out;
  std::string err;
};

void PrintTo(const HistoryCase& c, std::ostream* out) {
  *out << c.name;
}

class HistoryTextTest : public ::testing::TestWithParam<HistoryCase> {};

TEST_P(HistoryTextTest, PrintsABlockPerGenerationAndWhereTheyAre) {
  const HistoryCase& c = GetParam();
  const Till till;
  int hour = 8;
  for (const std::vector<std::string>& values : c.saves) till.Set(values, At(hour++));
  switch (c.afterwards) {
    case Afterwards::kNothing:
      break;
    case Afterwards::kSecondCannotBeRead:
      if (!kCanMakeUnreadable) GTEST_SKIP() << "no generation can be made unreadable here";
      MakeUnreadable(till.Generation(2, 9));
      break;
    case Afterwards::kInfoGone:
      fs::remove(fs::path(till.Generation(1, 8)).replace_extension(".txt"));
      break;
    case Afterwards::kSetupKeptByHand:
      WriteBytes(till.Generation(2, 9), WithOtherStamp(ReadBytes(till.SetupFile())));
      break;
    case Afterwards::kSetupFileGone:
      fs::remove(till.SetupFile());
      break;
  }
  const std::vector<std::pair<fs::path, std::string>> historyBefore = till.History();

  const ConsoleRun run = till.Console(c.arguments);
  EXPECT_EQ(run.exitCode, c.exitCode);
  EXPECT_EQ(run.out, till.Marked(c.out));
  EXPECT_EQ(run.err, till.Marked(c.err));
  EXPECT_EQ(till.History(), historyBefore);
}

const std::vector<std::string> kHistoryHere{"historik", std::string(kFolderMark)};

INSTANTIATE_TEST_SUITE_P(
    Cases, HistoryTextTest,
    ::testing::Values(
        HistoryCase{"NoEarlierSetups",
                    {},
                    Afterwards::kNothing,
                    kHistoryHere,
                    0,
                    Line(FillIn(kConsoleNoHistoryMessage,
                                {kFileMark, kHistoryMark, std::to_string(kKeptGenerations)})),
                    ""},
        // Newest first, each with what the save that replaced it changed;
        // the password's values never.
        HistoryCase{"EachSaveWithWhatItChanged",
                    {{"delay_msek=350"}, {"firmanavn=Bøgely Is", "password=Sesam123"}},
                    Afterwards::kNothing,
                    kHistoryHere,
                    0,
                    HeadLine(1, 9) + ChangeLine("firmanavn", "Bageriet Ærø ApS", "Bøgely Is") +
                        SecretChangeLine("password") + HeadLine(2, 8) +
                        ChangeLine("delay_msek", "300", "350") + Summary(2),
                    ""},
        // The one after an unreadable generation cannot say what changed.
        HistoryCase{"AGenerationThatCannotBeRead",
                    {{"delay_msek=350"}, {"firmanavn=Bøgely Is"}, {"auto_login=n"}},
                    Afterwards::kSecondCannotBeRead,
                    kHistoryHere,
                    0,
                    HeadLine(1, 10) + ChangeLine("auto_login", "J", "N") + HeadLine(2, 9) +
                        Line(FillIn(kConsoleHistoryNotReadLine, {GenerationName(2, 9)})) +
                        HeadLine(3, 8) + Line(kConsoleHistoryChangesUnknownLine) + Summary(3),
                    ""},
        HistoryCase{"AGenerationWithoutItsInfo",
                    {{"delay_msek=350"}},
                    Afterwards::kInfoGone,
                    kHistoryHere,
                    0,
                    HeadLine(1, std::nullopt) + ChangeLine("delay_msek", "300", "350") + Summary(1),
                    ""},
        // Its stamp line aside, the copy holds the setup file's values.
        HistoryCase{"AGenerationWithTheSetupOfTheFile",
                    {{"delay_msek=350"}},
                    Afterwards::kSetupKeptByHand,
                    kHistoryHere,
                    0,
                    HeadLine(1, std::nullopt) + Line(kConsoleHistoryNoChangesLine) +
                        HeadLine(2, 8) + ChangeLine("delay_msek", "300", "350") + Summary(2),
                    ""},
        HistoryCase{"NoSetupFile",
                    {{"delay_msek=350"}},
                    Afterwards::kSetupFileGone,
                    kHistoryHere,
                    2,
                    Line(FillIn(kConsoleSetupFileMissingMessage, {kFileMark})),
                    Line(FillIn(kConsoleSetupFileMissingMessage, {kFileMark}))},
        HistoryCase{"AFolderGivenEmpty",
                    {},
                    Afterwards::kNothing,
                    {"historik", ""},
                    3,
                    Line(kConsoleEmptyFolderMessage),
                    Line(kConsoleEmptyFolderMessage) + Usage()}),
    [](const auto& row) { return std::string(row.param.name); });

nlohmann::json RunJson(const Till& till, std::vector<std::string> arguments, int expectedExit,
                       const StampClock& clock = FixedClock()) {
  arguments.push_back("--json");
  const ConsoleRun run = till.Console(arguments, clock);
  EXPECT_EQ(run.exitCode, expectedExit) << run.out;
  // One object on standard output, and nothing else anywhere.
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << run.out;
  return nlohmann::json::parse(run.out);
}

nlohmann::json GenerationObject(const Till& till, int number, int sequence, int hour) {
  return {{"nr", number},
          {"tid",
           std::string("2027-01-03 ") + (hour < 10 ? "0" : "") + std::to_string(hour) + ":00:00"},
          {"bruger", platform::CurrentUserName()},
          {"maskine", platform::MachineName()},
          {"program", kConsoleProgramName},
          {"fil", PathText(till.Generation(sequence, hour))}};
}

nlohmann::json Changed(const char* key, const char* before, const char* after) {
  return {{"felt", key},
          {"art", "aendret"},
          {"foer", before},
          {"efter", after},
          {"tekst", FillIn(kValueChangedText, {key, before, after})}};
}

nlohmann::json SecretChanged(const char* key) {
  return {{"felt", key}, {"art", "aendret"}, {"tekst", FillIn(kSecretChangedText, {key})}};
}

nlohmann::json WithChanges(nlohmann::json generation, nlohmann::json changes) {
  generation["laeselig"] = true;
  generation["aendringer"] = std::move(changes);
  return generation;
}

TEST(HistoryJsonTest, ListsEveryGenerationNewestFirstWithoutThePasswordsValues) {
  const Till till;
  till.Set({"delay_msek=350"}, At(8));
  till.Set({"firmanavn=Bøgely Is", "password=Sesam123"}, At(9));
  till.Set({"auto_login=n", "password=Lukket9"}, At(10));
  const ConsoleRun plain = till.Console({"historik", std::string(kFolderMark)});

  const auto report = RunJson(till, {"historik", std::string(kFolderMark)}, 0);
  EXPECT_EQ(report["kommando"], "historik");
  EXPECT_EQ(report["fil"], PathText(till.SetupFile()));
  EXPECT_EQ(report["mappe"], PathText(till.HistoryFolder()));
  EXPECT_EQ(report["slutkode"], 0);
  EXPECT_EQ(report["beholdes"], kKeptGenerations);
  EXPECT_EQ(report["fejl"], nlohmann::json::array());
  // In the file's order within a generation.
  EXPECT_EQ(
      report["generationer"],
      nlohmann::json::array(
          {WithChanges(GenerationObject(till, 1, 3, 10),
                       {SecretChanged("password"), Changed("auto_login", "J", "N")}),
           WithChanges(
               GenerationObject(till, 2, 2, 9),
               {Changed("firmanavn", "Bageriet Ærø ApS", "Bøgely Is"), SecretChanged("password")}),
           WithChanges(GenerationObject(till, 3, 1, 8), {Changed("delay_msek", "300", "350")})}))
      << report["generationer"].dump(2);
  const ConsoleRun json = till.Console({"historik", std::string(kFolderMark), "--json"});
  for (const std::string& output : {json.out, plain.out}) {
    for (const char* password : {"hemmelig", "Sesam123", "Lukket9"}) {
      EXPECT_EQ(output.find(password), std::string::npos) << password;
    }
  }
}

// Unknown changes are null, not an empty list: a script must not read them
// as a save that changed nothing.
TEST(HistoryJsonTest, AGenerationThatCannotBeReadIsNamedAndTheChangesAroundItUnknown) {
  if (!kCanMakeUnreadable) GTEST_SKIP() << "no generation can be made unreadable here";
  const Till till;
  till.Set({"delay_msek=350"}, At(8));
  till.Set({"firmanavn=Bøgely Is"}, At(9));
  till.Set({"auto_login=n"}, At(10));
  MakeUnreadable(till.Generation(2, 9));
  const auto report = RunJson(till, {"historik", std::string(kFolderMark)}, 0);
  nlohmann::json unreadable = GenerationObject(till, 2, 2, 9);
  unreadable["laeselig"] = false;
  unreadable["aendringer"] = nullptr;
  nlohmann::json afterIt = GenerationObject(till, 3, 1, 8);
  afterIt["laeselig"] = true;
  afterIt["aendringer"] = nullptr;
  EXPECT_EQ(report["generationer"],
            nlohmann::json::array(
                {WithChanges(GenerationObject(till, 1, 3, 10), {Changed("auto_login", "J", "N")}),
                 unreadable, afterIt}))
      << report["generationer"].dump(2);
}

// gendan: the key count that the summary names, every row but the notes.
std::string KeyCount() {
  return std::to_string(testing::CatalogueRowCount() - testing::NoteRowCount());
}

std::string AllValid() {
  return Line(FillIn(kConsoleAllValidSummary, {KeyCount(), kFileMark}));
}

std::string SomeInvalid(int count) {
  return Line(FillIn(kConsoleSomeInvalidSummary, {std::to_string(count), KeyCount(), kFileMark}));
}

std::string Change(const char* line, const char* key, const char* before, const char* after) {
  return Line(FillIn(line, {key, before, after}));
}

// The generation that a case writes by hand as the newest.
constexpr int kHandMadeSequence = 7;
constexpr int kHandMadeHour = 11;

struct RestoreCase {
  const char* name;
  // The values of each saet, all at the golden file's stamp, so that every
  // generation and a restore of it have the same stamp line.
  std::vector<std::vector<std::string>> saves;
  // Bytes written by hand as the newest generation.
  std::optional<std::string> handMade;
  // The generation, by its number, whose file is made unreadable.
  std::optional<int> unreadable;
  bool lockHeld = false;               // by another save all the time gendan waits
  std::vector<std::string> arguments;  // after the program's name
  int exitCode = 0;
  std::string out;
  std::string err;
  // The generation, by its number, that the setup file holds afterwards;
  // none where the file and its history stay as they were.
  std::optional<int> restored;
};

void PrintTo(const RestoreCase& c, std::ostream* out) {
  *out << c.name;
}

class RestoreTest : public ::testing::TestWithParam<RestoreCase> {};

TEST_P(RestoreTest, SavesTheGenerationAsSaetSaves) {
  const RestoreCase& c = GetParam();
  if (c.unreadable && !kCanMakeUnreadable) {
    GTEST_SKIP() << "no generation can be made unreadable here";
  }
  const Till till;
  for (const std::vector<std::string>& values : c.saves) till.Set(values);
  if (c.handMade) {
    fs::create_directories(till.HistoryFolder());
    WriteBytes(till.Generation(kHandMadeSequence, kHandMadeHour), *c.handMade);
  }
  if (c.unreadable) MakeUnreadable(till.History()[*c.unreadable - 1].first);
  const std::string setupBefore = ReadBytes(till.SetupFile());
  const std::vector<std::pair<fs::path, std::string>> historyBefore = till.History();
  std::optional<platform::SaveLock> otherSave;
  if (c.lockHeld) {
    otherSave = platform::SaveLock::Take(till.SetupFile());
    ASSERT_TRUE(otherSave && otherSave->Holds());
  }

  const ConsoleRun run = till.Console(c.arguments);
  EXPECT_EQ(run.exitCode, c.exitCode);
  EXPECT_EQ(run.out, till.Marked(c.out));
  EXPECT_EQ(run.err, till.Marked(c.err));
  const std::vector<std::pair<fs::path, std::string>> historyAfter = till.History();
  if (!c.restored) {
    EXPECT_EQ(ReadBytes(till.SetupFile()), setupBefore);
    EXPECT_EQ(historyAfter, historyBefore);
    return;
  }
  EXPECT_EQ(ReadBytes(till.SetupFile()), historyBefore.at(*c.restored - 1).second);
  // The restore is a save like any other: the setup it replaced is now the
  // newest generation, the older ones as they were.
  ASSERT_FALSE(historyAfter.empty());
  EXPECT_EQ(historyAfter.front().second, setupBefore);
  EXPECT_EQ(std::vector(historyAfter.begin() + 1, historyAfter.end()), historyBefore);
  EXPECT_EQ(ListGenerations(till.SetupFile()).front().info.program, kConsoleProgramName);
}

std::vector<std::string> RestoreHere(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "gendan");
  arguments.insert(arguments.end(), {"--mappe", std::string(kFolderMark)});
  return arguments;
}

const std::vector<std::vector<std::string>> kTwoSaves{{"delay_msek=350"}, {"firmanavn=Bøgely Is"}};

std::vector<RestoreCase> RestoreCases() {
  return {
      RestoreCase{"TheNewest",
                  kTwoSaves,
                  {},
                  {},
                  false,
                  RestoreHere({"1"}),
                  0,
                  Change(kConsoleChangeLine, "firmanavn", "Bøgely Is", "Bageriet Ærø ApS") +
                      AllValid() + Line(kSavedMessage),
                  "",
                  1},
      // The changes in the file's order, as saet lists them.
      RestoreCase{"AnOlderOne",
                  kTwoSaves,
                  {},
                  {},
                  false,
                  RestoreHere({"2"}),
                  0,
                  Change(kConsoleChangeLine, "firmanavn", "Bøgely Is", "Bageriet Ærø ApS") +
                      Change(kConsoleChangeLine, "delay_msek", "350", "300") + AllValid() +
                      Line(kSavedMessage),
                  "",
                  2},
      RestoreCase{"Trial",
                  kTwoSaves,
                  {},
                  {},
                  false,
                  RestoreHere({"2", "--proev"}),
                  0,
                  Change(kConsoleTrialChangeLine, "firmanavn", "Bøgely Is", "Bageriet Ærø ApS") +
                      Change(kConsoleTrialChangeLine, "delay_msek", "350", "300") + AllValid() +
                      Line(kConsoleTrialWouldWriteMessage),
                  "",
                  {}},
      RestoreCase{"TheSetupTheFileHolds",
                  {{"delay_msek=350"}, {"delay_msek=300"}},
                  {},
                  {},
                  false,
                  RestoreHere({"2"}),
                  0,
                  Line(kConsoleNothingToChangeMessage),
                  "",
                  {}},
      // A value that fails its rule is refused as saet refuses it.
      RestoreCase{"AValueThatFailsItsRule",
                  {},
                  WithEntries(Complete(), {{"firmanavn", "\"\""}}),
                  {},
                  false,
                  RestoreHere({"1"}),
                  1,
                  Change(kConsoleUnwrittenChangeLine, "firmanavn", "Bageriet Ærø ApS", "") +
                      Line(FillIn(kConsoleRowFailsLine, {"firmanavn", "", kMustBeFilledReason})) +
                      SomeInvalid(1) + Line(kConsoleNotWrittenMessage),
                  Line(kConsoleNotWrittenMessage),
                  {}},
      // Æ and ø as one byte each: the reading would change the value.
      RestoreCase{
          "AGenerationSavedAsAnsi",
          {},
          WithEntries(Complete(), {{"firmanavn", "\"Bageriet \xC6r\xF8 ApS\""}}),
          {},
          false,
          RestoreHere({"1"}),
          1,
          AllValid() +
              Line(FillIn(kConsoleGenerationValueLine,
                          {"firmanavn", "1", FillIn(kSavedAsAnsiReason, {"Bageriet ?r? ApS"})})) +
              Line(FillIn(kConsoleGenerationNotRestoredMessage, {"1"})),
          Line(FillIn(kConsoleGenerationValueLine,
                      {"firmanavn", "1", FillIn(kSavedAsAnsiReason, {"Bageriet ?r? ApS"})})) +
              Line(FillIn(kConsoleGenerationNotRestoredMessage, {"1"})),
          {}},
      RestoreCase{
          "AGenerationThatCannotBeRead",
          kTwoSaves,
          {},
          1,
          false,
          RestoreHere({"1"}),
          2,
          AllValid() + Line(FillIn(kConsoleGenerationNotReadMessage, {"1", kSecondGenerationMark})),
          Line(FillIn(kConsoleGenerationNotReadMessage, {"1", kSecondGenerationMark})),
          {}},
      RestoreCase{
          "WhileAnotherSaveHoldsTheFile",
          kTwoSaves,
          {},
          {},
          true,
          RestoreHere({"1"}),
          2,
          Change(kConsoleUnwrittenChangeLine, "firmanavn", "Bøgely Is", "Bageriet Ærø ApS") +
              AllValid() + Line(kOtherSaveRunningMessage),
          Line(kOtherSaveRunningMessage),
          {}},
      RestoreCase{
          "BeyondTheKeptOnes",
          kTwoSaves,
          {},
          {},
          false,
          RestoreHere({"3"}),
          3,
          AllValid() + Line(FillIn(kConsoleNoSuchGenerationMessage, {"3", "2", kHistoryMark})),
          Line(FillIn(kConsoleNoSuchGenerationMessage, {"3", "2", kHistoryMark})),
          {}},
      RestoreCase{"NotANumber",
                  kTwoSaves,
                  {},
                  {},
                  false,
                  RestoreHere({"sidste"}),
                  3,
                  Line(FillIn(kConsoleGenerationNumberMessage, {"sidste"})),
                  Line(FillIn(kConsoleGenerationNumberMessage, {"sidste"})) + Usage(),
                  {}},
      RestoreCase{"NumberZero",
                  kTwoSaves,
                  {},
                  {},
                  false,
                  RestoreHere({"0"}),
                  3,
                  Line(FillIn(kConsoleGenerationNumberMessage, {"0"})),
                  Line(FillIn(kConsoleGenerationNumberMessage, {"0"})) + Usage(),
                  {}},
      RestoreCase{"AFolderGivenEmpty",
                  kTwoSaves,
                  {},
                  {},
                  false,
                  {"gendan", "1", "--mappe", ""},
                  3,
                  Line(kConsoleEmptyFolderMessage),
                  Line(kConsoleEmptyFolderMessage) + Usage(),
                  {}},
  };
}

INSTANTIATE_TEST_SUITE_P(Cases, RestoreTest, ::testing::ValuesIn(RestoreCases()),
                         [](const auto& row) { return std::string(row.param.name); });

// --json: saet's object, with the generation restored beside it.
TEST(RestoreJsonTest, SaysWhichGenerationItSavedAndWhatChanged) {
  const Till till;
  till.Set({"delay_msek=350"}, At(8));
  till.Set({"firmanavn=Bøgely Is"}, At(9));
  const auto report = RunJson(till, RestoreHere({"2"}), 0);
  EXPECT_EQ(report["kommando"], "gendan");
  EXPECT_EQ(report["slutkode"], 0);
  EXPECT_EQ(report["generation"], GenerationObject(till, 2, 1, 8));
  EXPECT_EQ(report["skrevet"], true);
  EXPECT_EQ(report["aendret"], true);
  EXPECT_EQ(report["proeve"], false);
  EXPECT_EQ(report["aendringer"], nlohmann::json::parse(R"([
      {"felt":"firmanavn","foer":"Bøgely Is","efter":"Bageriet Ærø ApS","ok":true,"aarsag":"",
       "skrevet":true},
      {"felt":"delay_msek","foer":"350","efter":"300","ok":true,"aarsag":"","skrevet":true}])"));
  EXPECT_EQ(report["beskeder"], nlohmann::json::array({kSavedMessage}));
  EXPECT_EQ(report["fejl"], nlohmann::json::array());
}

}  // namespace
}  // namespace pelrax
