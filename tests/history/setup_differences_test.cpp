// What differs between two setups, key by key, as the history, the console and
// the window's questions word it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "history/setup_differences.h"
#include "support/file_bytes.h"

namespace pelrax {
namespace {

using testing::CrLfLines;
using testing::EntryLine;

// One pair of setups and the texts their comparison must give. The lines are raw file text, so a
// case decides its own quotes, commas and letter case; an empty expected list means the two setups
// count as equal.
struct DifferenceCase {
  const char* name;
  std::vector<std::string> before;  // the lines between "{" and "}"
  std::vector<std::string> after;
  std::vector<std::string> expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure,
// where it would otherwise dump the struct's bytes.
void PrintTo(const DifferenceCase& c, std::ostream* out) {
  *out << c.name;
}

// Puts the braces around a case's lines, so that an empty list still gives a whole setup, "{" and
// "}", as the password added to or gone from nothing needs.
std::string File(const std::vector<std::string>& lines) {
  std::vector<std::string> all{"{"};
  all.insert(all.end(), lines.begin(), lines.end());
  all.emplace_back("}");
  return CrLfLines(all);
}

std::vector<DifferenceCase> Cases() {
  // The value goes into the line as it stands: 300 is a bare number here, while text values bring
  // their own escaped quotes.
  const std::string delay300 = EntryLine("delay_msek", "300");
  const std::string top = EntryLine("top", "200");
  return {
      {"Nothing", {delay300, top}, {delay300, top}, {}},
      {"AChangedValue",
       {delay300, top},
       {EntryLine("delay_msek", "350"), top},
       {"delay_msek: 300 → 350"}},
      // The stamp line and the notes are no setting.
      {"TheStampAndANote",
       {delay300, EntryLine("notat_1", "\"Vejledning\""),
        EntryLine("notat", "\"JSON Setup er opdateret 13-12-2024  19:31:05\"")},
       {delay300, EntryLine("notat_1", "\"Anden vejledning\""),
        EntryLine("notat", "\"JSON Setup er opdateret 03-01-2027  14:28:22\"")},
       {}},
      {"AKeyAddedAndOneGone",
       {delay300, EntryLine("printer_port", "\"COM3\"")},
       {delay300, EntryLine("firmanavn", "\"Bageriet\"")},
       {"firmanavn: tilføjet, Bageriet", "printer_port: fjernet, var COM3"}},
      {"AnEmptyValue",
       {EntryLine("zul_ecridsnr", "\"\"")},
       {EntryLine("zul_ecridsnr", "\"12\"")},
       {"zul_ecridsnr: (tom) → 12"}},
      {"ThePasswordNeverShown",
       {EntryLine("password", "\"1234\"")},
       {EntryLine("password", "\"9876\"")},
       {"password: ændret"}},
      {"ThePasswordAdded", {}, {EntryLine("password", "\"9876\"")}, {"password: tilføjet"}},
      {"ThePasswordGone", {EntryLine("password", "\"1234\"")}, {}, {"password: fjernet"}},
      {"DanishLetters",
       {EntryLine("firmanavn", "\"Købmand Hansen ApS\"")},
       {EntryLine("firmanavn", "\"Bageriet Ærø ApS\"")},
       {"firmanavn: Købmand Hansen ApS → Bageriet Ærø ApS"}},
      // As a load finds a key: letter case aside, the later line winning.
      {"LetterCaseAndALaterLine",
       {delay300, EntryLine("delay_msek", "320")},
       {EntryLine("DELAY_MSEK", "320")},
       {}},
      // What the till's reader makes of the line, not its bytes.
      {"OnlyTheLayout", {delay300}, {"\"delay_msek\":300,"}, {}},
  };
}

class SetupDifferencesTest : public ::testing::TestWithParam<DifferenceCase> {};

// Both sides pass through SetupValuesOf before they are compared, so a case tests the reading of
// the lines as well as the wording.
TEST_P(SetupDifferencesTest, WordsEachKeyThatDiffers) {
  const DifferenceCase& c = GetParam();
  std::vector<std::string> texts;
  for (const SetupDifference& difference :
       DifferencesBetween(SetupValuesOf(File(c.before)), SetupValuesOf(File(c.after)))) {
    texts.push_back(DifferenceText(difference));
  }
  // The whole lists are compared, so an extra text, a missing one or another order fails the case.
  EXPECT_EQ(texts, c.expected);
}

// The case's name becomes part of the test's name, so each must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SetupDifferencesTest, ::testing::ValuesIn(Cases()),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(SetupDifferencesKeys, NamesTheKeysThatBothChange) {
  // Against base, theirs changes delay_msek and top, ours changes top (200 to 220, written TOP)
  // and left. Only top is in both, matched without regard to letter case and named in lower case.
  const std::vector<SetupValue> base{{"delay_msek", "300"}, {"top", "200"}, {"left", "300"}};
  const std::vector<SetupValue> theirs{{"delay_msek", "310"}, {"top", "210"}, {"left", "300"}};
  const std::vector<SetupValue> ours{{"delay_msek", "300"}, {"TOP", "220"}, {"left", "310"}};
  EXPECT_EQ(KeysInBoth(DifferencesBetween(base, theirs), DifferencesBetween(base, ours)),
            std::vector<std::string>{"top"});
}

}  // namespace
}  // namespace pelrax
