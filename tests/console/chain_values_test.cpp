// The console for a chain of tills: a values file for saet, the wanted
// values for kontroller, a till's values as a values file, and many tills
// in one call, with their lines, summary, JSON and report for a spreadsheet.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "console/console_report.h"
#include "console/console_run.h"
#include "setupfile/setup_file.h"
#include "store/field_database_setup.h"
#include "support/file_bytes.h"
#include "support/fixed_clock.h"
#include "support/scratch_folder.h"
#include "text/danish_texts.h"
#include "text/fill_in.h"

namespace pelrax {
namespace {

namespace fs = std::filesystem;
using testing::FixedClock;
using testing::ReadBytes;
using testing::WithEntries;
using testing::WriteBytes;

// The starting point for the tills' setup files. Tests vary it with WithEntries, so a till and its
// expected result differ from it only in the entries they name.
std::string Complete() {
  return testing::GoldenFile("complete.json");
}

struct ConsoleRun {
  int exitCode;
  std::string out;
  std::string err;
};

// Runs the console inside the test process and collects both streams as text. The program folder
// is the scratch folder itself; the tills are named in the arguments.
ConsoleRun Console(const fs::path& programFolder, std::vector<std::string> arguments) {
  // The program's name comes first, as in the arguments main gets. The vector is a copy, so the
  // caller's list stays as it was.
  arguments.insert(arguments.begin(), "pelrax_json_konsol");
  ConsoleStreams streams;
  const int exitCode = RunConsole(arguments, programFolder, streams, FixedClock());
  return {exitCode, streams.out, streams.err};
}

class ChainTest : public ::testing::Test {
 protected:
  // A till's folder under the scratch folder, with the setup file given.
  fs::path Till(const std::string& name, const std::optional<std::string>& setupFile) {
    const fs::path till = folder.path() / name;
    // Makes the whole path, since a name may itself hold a slash, as in the test of the brief
    // line.
    fs::create_directories(till);
    // Without a setup file the folder still exists, which makes a till that cannot be read.
    if (setupFile) WriteBytes(SetupFilePath(till), *setupFile);
    return till;
  }
  // Returns the path as text, in the form that the arguments take and the messages show.
  std::string Put(const std::string& name, const std::string& bytes) {
    WriteBytes(folder.path() / name, bytes);
    return PathText(folder.path() / name);
  }

  testing::ScratchFolder folder;
};

// A values file as a table: what it writes, or each fault with its line.
struct ValuesFileCase {
  const char* name;
  // The raw bytes, so that line ends, a byte order mark and broken UTF-8 reach the console as they
  // stand.
  std::string file;
  int exitCode;
  // The file after, from the fixture; none where nothing may be written.
  std::optional<std::vector<std::pair<std::string, std::string>>> written;
  // The path is left open as %1, because it is known only once the test has put the file in its
  // scratch folder.
  std::vector<std::string> faults;  // each with "@F, linje N: " before it
};

void PrintTo(const ValuesFileCase& c, std::ostream* out) {
  *out << c.name;
}

class ValuesFileTest : public ChainTest, public ::testing::WithParamInterface<ValuesFileCase> {};

TEST_P(ValuesFileTest, SetsExactlyItsKeysOrNamesEachFaultWithItsLine) {
  const ValuesFileCase& c = GetParam();
  const fs::path till = Till("Kasse 1", Complete());
  const std::string file = Put("kaede.txt", c.file);
  const ConsoleRun run = Console(folder.path(), {"saet", "--fra", file, "--mappe", PathText(till)});
  EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
  EXPECT_EQ(ReadBytes(SetupFilePath(till)),
            c.written ? WithEntries(Complete(), *c.written) : Complete());
  for (const std::string& fault : c.faults) {
    const std::string expected = FillIn(fault, {file});
    EXPECT_NE(run.err.find(expected), std::string::npos) << expected << "\n" << run.err;
  }
}

const std::string kLine3 = "%1, linje 3: ";

// Exit code 3 is for a line that cannot be used: an unknown or repeated key, a note row, no
// assignment, or bytes that are not UTF-8. Exit code 1 is for a value that cannot be stored, such
// as 251 characters where 250 fit. Blanks around the equals sign are dropped, and an indented #
// still makes a comment, so firmanavn is not emptied. Literals are split after \xBF and \xC6
// because a following f or b would be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValuesFileTest,
    ::testing::Values(
        ValuesFileCase{
            "CommentsBlankLinesAndCrLf",
            "# Kædens værdier\r\n\r\ndelay_msek=350\r\n  # firmanavn=\r\ncolor_back = Blue\r\n",
            0,
            {{{"delay_msek", "350"}, {"color_back", "\"Blue\""}}},
            {}},
        ValuesFileCase{"ByteOrderMarkAndLineFeeds",
                       "\xEF\xBB\xBF"
                       "firmanavn=Bøgely Æblehave\nauto_login=n\n",
                       0,
                       {{{"firmanavn", "\"Bøgely Æblehave\""}, {"auto_login", "\"N\""}}},
                       {}},
        ValuesFileCase{
            "UnknownKey",
            "delay_msek=350\n\nfimranavn=x\n",
            3,
            {},
            {kLine3 + FillIn(kConsoleUnknownKeyMessage, {"fimranavn", "\"firmanavn\""})}},
        ValuesFileCase{"KeyTwice",
                       "delay_msek=350\n# x\ndelay_msek=360\n",
                       3,
                       {},
                       {kLine3 + FillIn(kConsoleKeyTwiceMessage, {"delay_msek"})}},
        ValuesFileCase{"NoteRow",
                       "\n\nnotat_1=x\n",
                       3,
                       {},
                       {kLine3 + FillIn(kConsoleNoteRowMessage, {"notat_1"})}},
        ValuesFileCase{"NoAssignment",
                       "delay_msek=350\n#\ndelay_msek 360\n",
                       3,
                       {},
                       {kLine3 + FillIn(kConsoleNotAnAssignmentMessage, {"delay_msek 360"})}},
        ValuesFileCase{"ValueTooLong",
                       "\n\nfirmanavn=" + std::string(251, 'x') + "\n",
                       1,
                       {},
                       {kLine3 + FillIn(kConsoleValueTooLongMessage, {"firmanavn", "251", "250"})}},
        ValuesFileCase{
            "CharacterOutsideTheSet",
            "\n\nfirmanavn=Łódź\n",
            1,
            {},
            {kLine3 + FillIn(kConsoleCharacterOutsideSetMessage, {"firmanavn", "1", "Ł"})}},
        ValuesFileCase{"SavedAsAnsi",
                       "\n\nfirmanavn=\xC6"
                       "blehave\n",
                       3,
                       {},
                       {kLine3 + kConsoleLineNotUtf8Message}}),
    [](const auto& row) { return std::string(row.param.name); });

// The wanted values of kontroller, from the command line or a file.
TEST_F(ChainTest, CheckComparesTheWantedValuesAndShowsNoPassword) {
  const fs::path till = Till(
      "Kasse 1", WithEntries(Complete(), {{"delay_msek", "350"}, {"password", "\"hemmelig1\""}}));
  // Exit code 0 needs both wanted values to match, the small j for auto_login included.
  ConsoleRun run =
      Console(folder.path(), {"kontroller", PathText(till), "delay_msek=350", "auto_login=j"});
  EXPECT_EQ(run.exitCode, 0) << run.out;
  run = Console(folder.path(), {"kontroller", PathText(till), "delay_msek=300", "password=andet"});
  EXPECT_EQ(run.exitCode, 1);
  // The line names the key, then the value found, 350, and the value wanted, 300.
  EXPECT_NE(run.out.find(FillIn(kConsoleDiffersLine, {"delay_msek", "350", "300"})),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find(FillIn(kConsoleSecretDiffersLine, {"password"})), std::string::npos);
  // Neither the stored password nor the wanted one may appear; the line for a secret names only
  // its key.
  EXPECT_EQ(run.out.find("hemmelig"), std::string::npos);
  EXPECT_EQ(run.out.find("andet"), std::string::npos);
  // A failing row fails the check, whatever is wanted.
  const fs::path failing = Till("Kasse 2", WithEntries(Complete(), {{"firmanavn", "\"\""}}));
  // The fixture already holds 300, so nothing differs and exit code 1 can come only from the empty
  // firmanavn.
  const std::string wanted = Put("oensket.txt", "delay_msek=300\n");
  run = Console(folder.path(), {"kontroller", PathText(failing), "--mod", wanted, "--json"});
  EXPECT_EQ(run.exitCode, 1);
  // The parse throws if anything but one JSON value was printed, so this also checks that --json
  // adds no other text.
  const auto report = nlohmann::json::parse(run.out);
  EXPECT_EQ(report["afvigelser"], nlohmann::json::array());
  EXPECT_EQ(report["fejlende_felter"], 1);
}

// A till's values as a values file, given back to saet on another till:
// the shared keys become the first till's, the till's own stay as they were.
TEST_F(ChainTest, ATemplateOfOneTillSetsTheSharedValuesOfAnother) {
  const fs::path first =
      Till("Kasse 1", WithEntries(Complete(), {{"delay_msek", "350"}, {"color_back", "\"Blue\""}}));
  const std::string other =
      WithEntries(Complete(), {{"firmanavn", "\"Anden Butik\""}, {"password", "\"kasse2\""}});
  const fs::path second = Till("Kasse 2", other);
  const ConsoleRun shown =
      Console(folder.path(), {"kontroller", PathText(first), "--som-skabelon"});
  ASSERT_EQ(shown.exitCode, 0);
  // The till's own keys come as comments without a value. That keeps the password out of the
  // template and makes saet pass over them. The line feeds in the text searched for make sure that
  // a whole line matches.
  EXPECT_NE(shown.out.find("\n# firmanavn=\n"), std::string::npos) << shown.out;
  EXPECT_NE(shown.out.find("\n# password=\n"), std::string::npos);
  EXPECT_NE(shown.out.find("\ndelay_msek=350\n"), std::string::npos);

  // The output goes back unedited: what kontroller prints must be a values file that saet accepts
  // as it is.
  const std::string file = Put("kaede.txt", shown.out);
  const ConsoleRun set =
      Console(folder.path(), {"saet", "--fra", file, "--mappe", PathText(second)});
  EXPECT_EQ(set.exitCode, 0) << set.out << set.err;
  // The second till takes over 350 and "Blue" but keeps its own "Anden Butik" and "kasse2".
  EXPECT_EQ(ReadBytes(SetupFilePath(second)),
            WithEntries(other, {{"delay_msek", "350"}, {"color_back", "\"Blue\""}}));
}

// Many tills in one call: one line each, the summary, the highest exit code;
// one till's failure never stops the others.
TEST_F(ChainTest, ManyTillsGiveALineEachASummaryAndTheHighestExitCode) {
  // One till for each outcome: in order, differing, failing and unreadable.
  const fs::path valid = Till("Kasse 1", Complete());
  const fs::path differs = Till("Kasse 2", WithEntries(Complete(), {{"delay_msek", "350"}}));
  const fs::path invalid = Till("Kasse 3", WithEntries(Complete(), {{"firmanavn", "\"\""}}));
  const fs::path missing = Till("Kasse 4", std::nullopt);
  // The list mixes in a comment and a blank line, and its last line has no line end; still exactly
  // three folders must come out of it.
  const std::string list = Put("kasser.txt", PathText(differs) + "\r\n# lukket\r\n\r\n" +
                                                 PathText(invalid) + "\r\n" + PathText(missing));
  const std::string csv = PathText(folder.path() / "rapport.csv");
  // The first till is named directly and the others through the list, and the wanted value applies
  // to them all. Only Kasse 2, with 350, differs from 300.
  const std::vector<std::string> arguments{"kontroller",     PathText(valid), "--mapper", list,
                                           "delay_msek=300", "--csv",         csv};
  const ConsoleRun run = Console(folder.path(), arguments);
  // The missing file's 2 outranks the 1 of the tills that differ or fail.
  EXPECT_EQ(run.exitCode, 2);
  const std::string file4 = PathText(SetupFilePath(missing));
  // Comparing the whole output also fixes the order: the till named directly first, then the list
  // from top to bottom. The summary counts four tills, one in order, two that differ or fail, and
  // one that could not be read.
  EXPECT_EQ(
      run.out,
      FillIn(kConsoleBriefInOrder, {PathText(SetupFilePath(valid))}) + "\n" +
          FillIn(kConsoleBriefDiffers, {PathText(SetupFilePath(differs)), "delay_msek"}) + "\n" +
          FillIn(kConsoleBriefFails, {PathText(SetupFilePath(invalid)), "firmanavn"}) + "\n" +
          FillIn(kConsoleBriefFailed, {file4, FillIn(kConsoleSetupFileMissingMessage, {file4})}) +
          "\n" + FillIn(kConsoleTillsSummary, {"4", "1", "2", "1"}) + "\n");
  // A till that cannot be read is told of in its own line above, not on the error stream.
  EXPECT_EQ(run.err, "");
  // The report: a row per key that differs or fails, and for the till that
  // could not be read.
  const std::string report = ReadBytes(folder.path() / "rapport.csv");
  // The byte order mark tells a spreadsheet program that the text is UTF-8.
  EXPECT_TRUE(report.starts_with("\xEF\xBB\xBF" + std::string(kCsvHeader) + "\r\n"));
  EXPECT_NE(report.find(PathText(SetupFilePath(differs)) + ";delay_msek;350;300;" +
                        kCsvDiffersReason + "\r\n"),
            std::string::npos)
      << report;
  // The value found is empty and none was wanted for this key, so both columns are blank before
  // the reason.
  EXPECT_NE(report.find(PathText(SetupFilePath(invalid)) + ";firmanavn;;;"), std::string::npos);

  // No value is wanted this time, so Kasse 2 with its 350 counts as in order. That gives two in
  // order, and only the failing Kasse 3 under afviger.
  const ConsoleRun json =
      Console(folder.path(), {"kontroller", PathText(valid), "--mapper", list, "--json"});
  const auto parsed = nlohmann::json::parse(json.out);
  EXPECT_EQ(parsed["slutkode"], 2);
  EXPECT_EQ(parsed["kasser"].size(), 4u);
  EXPECT_EQ(parsed["i_orden"], 2);
  EXPECT_EQ(parsed["afviger"], 1);
  EXPECT_EQ(parsed["fejlede"], 1);
  // The array keeps the order of the tills, so index 3 is the missing Kasse 4.
  EXPECT_EQ(parsed["kasser"][3]["slutkode"], 2);
}

TEST_F(ChainTest, AListOfFoldersThatIsNotUtf8IsRefused) {
  // The byte D8 followed by a line feed is not valid UTF-8. The good first line does not save the
  // call: a list with one bad line is refused with exit code 3.
  const std::string list = Put("kasser.txt", "Kasse 1\nKasse \xD8\n");
  const ConsoleRun run = Console(folder.path(), {"kontroller", "--mapper", list});
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_EQ(run.err, FillIn("%1, linje 2: ", {list}) + kConsoleLineNotUtf8Message + "\n");
}

// --kort: one line for one till, never longer than a deployment tool keeps.
TEST_F(ChainTest, BriefIsOneLineWithinItsLength) {
  std::string many = Complete();
  for (const char* key : {"from_pos_map", "to_pos_map", "nota_arkiv_map", "to_pos_map_info",
                          "color_frame", "color_back", "color_text", "commandlineSplit"}) {
    // Each round builds on the last, so in the end all eight keys are empty.
    many = WithEntries(many, {{key, "\"\""}});
  }
  // Two nested folders of 180 characters each make the path alone over 360 characters, while each
  // name stays within what common file systems allow.
  const fs::path till = Till(std::string(180, 'k') + "/" + std::string(180, 'a'), many);
  const ConsoleRun run = Console(folder.path(), {"kontroller", PathText(till), "--kort"});
  EXPECT_EQ(run.exitCode, 1);
  ASSERT_FALSE(run.out.empty());
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
  // The line end is left out of the length.
  EXPECT_LE(run.out.size() - 1, kBriefLineLength);
  // However long the path is, the first failing key must still be named.
  EXPECT_NE(run.out.find("from_pos_map"), std::string::npos);
}

// Calls BriefLine on an outcome made by hand, so no path of 3000 characters has to exist on disk.
// The length is counted in bytes and includes the closing "…", which takes three in UTF-8.
TEST(BriefLineTest, ALongLineIsCutWithinItsLengthOnAWholeCharacter) {
  ConsoleOutcome outcome;
  outcome.command = "kontroller";
  outcome.file = std::string(3000, 'a') + "ø";
  outcome.exitCode = kExitFileFailed;
  outcome.errors.push_back("ø");
  const std::string line = BriefLine(outcome);
  EXPECT_LE(line.size(), kBriefLineLength);
  EXPECT_TRUE(line.ends_with("…"));
}

}  // namespace
}  // namespace pelrax
