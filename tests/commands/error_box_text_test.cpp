/*
 * Checks that ErrorBoxText adds a full stop exactly when the message's last character has a code
 * above the full stop's own, with one table of messages and expected texts driving a single
 * parameterised test.
 */
#include <gtest/gtest.h>

#include <string>

#include "commands/commands.h"

namespace pelrax {
namespace {

struct ErrorTextCase {
  const char* name;
  std::string message;  // UTF-8
  std::string shown;
};

std::ostream& operator<<(std::ostream& out, const ErrorTextCase& c) {
  return out << c.name << " \"" << c.message << "\"";
}

class ErrorBoxTextTest : public ::testing::TestWithParam<ErrorTextCase> {};

TEST_P(ErrorBoxTextTest, AddsAFullStopAfterACharacterAboveTheFullStop) {
  EXPECT_EQ(ErrorBoxText(GetParam().message), GetParam().shown);
}

// The full stop is 0x2E, so a slash (0x2F) gets one after it and a hyphen (0x2D) does not. The
// Danish letter ends in the byte 0xA6, which must count as above 0x2E: compared as a signed char
// it would be negative and get none.
const ErrorTextCase kErrorTextCases[] = {
    {"Letter", "'abc' is not a valid integer value", "'abc' is not a valid integer value."},
    {"EmptyText", "'' is not a valid integer value", "'' is not a valid integer value."},
    {"FullStopAlready", "Disken er fuld.", "Disken er fuld."},
    {"SlashJustAbove", "C:/", "C:/."},
    {"DigitAbove", "fejl 5", "fejl 5."},
    {"BracketOfAPath", "No such file\r\n[/tmp/PELRAX_INTG.json]",
     "No such file\r\n[/tmp/PELRAX_INTG.json]."},
    {"DanishLetterAbove", "Fejl i fil\xC3\xA6", "Fejl i fil\xC3\xA6."},
    {"HyphenJustBelow", "fejl -", "fejl -"},
    {"ParenthesisBelow", "fejl (5)", "fejl (5)"},
    {"QuoteBelow", "fejl 'x'", "fejl 'x'"},
    {"LineBreakBelow", "fejl\r\n", "fejl\r\n"},
    {"BlankBelow", "fejl ", "fejl "},
    {"Empty", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Messages, ErrorBoxTextTest, ::testing::ValuesIn(kErrorTextCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace pelrax
