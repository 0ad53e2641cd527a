// Whether a save would change what the setup file holds, its stamp line
// aside: a table of pairs of files.
#include "setupfile/setup_file_content.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace pelrax {
namespace {

struct ContentCase {
  const char* name;
  std::string one;
  std::string other;
  bool same;
};

void PrintTo(const ContentCase& c, std::ostream* out) {
  *out << c.name;
}

const std::string kHead = "{\r\n\"delay_msek\"                  : 300,\r\n";
const std::string kStamp =
    "\"notat\"                       : \"JSON Setup er opdateret 13-12-2024  19:31:05\"\r\n";
const std::string kLaterStamp =
    "\"notat\"                       : \"JSON Setup er opdateret 03-01-2027  12:00:00\"\r\n";
const std::string kTail = "}\r\n";

class SameContentTest : public ::testing::TestWithParam<ContentCase> {};

TEST_P(SameContentTest, LeavesOutTheStampLineAlone) {
  const ContentCase& c = GetParam();
  EXPECT_EQ(SameContentStampAside(c.one, c.other), c.same);
  EXPECT_EQ(SameContentStampAside(c.other, c.one), c.same);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SameContentTest,
    ::testing::Values(
        ContentCase{"TheSameBytes", kHead + kStamp + kTail, kHead + kStamp + kTail, true},
        ContentCase{"AnotherStamp", kHead + kStamp + kTail, kHead + kLaterStamp + kTail, true},
        ContentCase{"NoStampInOne", kHead + kTail, kHead + kLaterStamp + kTail, true},
        ContentCase{"AnotherValue", kHead + kStamp + kTail,
                    "{\r\n\"delay_msek\"                  : 350,\r\n" + kStamp + kTail, false},
        // The line ends are the file's too: the reader program reads them.
        ContentCase{"LineFeedsOnly", kHead + kStamp + kTail,
                    "{\n\"delay_msek\"                  : 300,\n" + kStamp + kTail, false},
        ContentCase{"ALineMore", kHead + kStamp + kTail, kHead + kStamp + kTail + "\r\n", false},
        ContentCase{"TheLastLineWithoutItsEnd", kHead + kStamp + kTail, kHead + kStamp + "}",
                    false},
        // A note row and a key that begins with notat are setup, not the stamp.
        ContentCase{"ANoteRowIsSetup",
                    kHead + "\"notat_1\"                     : \"a\",\r\n" + kStamp + kTail,
                    kHead + "\"notat_1\"                     : \"b\",\r\n" + kStamp + kTail, false},
        ContentCase{"AKeyThatBeginsWithNotat",
                    kHead + "\"notater\"                     : \"a\",\r\n" + kTail,
                    kHead + "\"notater\"                     : \"b\",\r\n" + kTail, false},
        ContentCase{"BothEmpty", "", "", true}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace pelrax
