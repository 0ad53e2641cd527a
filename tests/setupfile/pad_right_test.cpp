/*
 * Runs PadRight over a table of cases. The text is first trimmed at both ends, then filled on the
 * right up to the wanted length, which is a minimum and never cuts.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "setupfile/pad_right.h"

namespace pelrax {
namespace {

struct PadRightCase {
  const char* name;
  std::string text;
  char fill;
  std::uint8_t length;
  std::string expected;
  // Names the case in test lists instead of dumping its bytes.
  friend void PrintTo(const PadRightCase& c, std::ostream* os) { *os << c.name; }
};

class PadRightTest : public ::testing::TestWithParam<PadRightCase> {};

TEST_P(PadRightTest, TrimsThenFills) {
  const PadRightCase& c = GetParam();
  // The length is converted to int for the message, as a std::uint8_t would be printed as a
  // character.
  EXPECT_EQ(PadRight(c.text, c.fill, c.length), c.expected)
      << "text [" << c.text << "] length " << int{c.length};
}

// The eleven bytes of the mixed case trim to "a b", and three dashes bring that to length 6. Bytes
// above 127 are negative where char is signed, so a trim that compared plain char values with a
// blank would wrongly remove them.
INSTANTIATE_TEST_SUITE_P(
    Cases, PadRightTest,
    ::testing::Values(PadRightCase{"QuotedKeyFilledToThirty", "\"top\"", ' ', 30,
                                   "\"top\"                         "},
                      PadRightCase{"TextOfTheLengthStaysAsItIs", "abcde", '.', 5, "abcde"},
                      PadRightCase{"LongerTextIsNeverCut", "abcdefgh", ' ', 3, "abcdefgh"},
                      PadRightCase{"BlanksTabsAndControlsTrimmedAtBothEnds",
                                   std::string("\t \x01 a b \r\n\x1f", 11), '-', 6, "a b---"},
                      PadRightCase{"OnlyBlanksGiveFillAlone", "   ", '*', 2, "**"},
                      PadRightCase{"LengthZeroGivesTheTrimmedText", " x ", ' ', 0, "x"},
                      PadRightCase{"LettersAbove127AreNotTrimmed", "\xE6\xF8\xE5", ' ', 4,
                                   "\xE6\xF8\xE5 "}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace pelrax
