/*
 * Checks both directions between text and 32-bit integers: parsing Windows-1252 text, and writing
 * a value as plain decimal. Each table row becomes a separate test through a parameterized suite.
 * A parse row holds either the expected value or none, and none means the parser must throw with a
 * message quoting the text in UTF-8.
 */
#include "rules/integer_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "text/ansi_text.h"

namespace pelrax {
namespace {

struct IntegerCase {
  const char* name;
  std::string text;                   // Windows-1252
  std::optional<std::int32_t> value;  // none: the text is no integer
};

std::ostream& operator<<(std::ostream& out, const IntegerCase& c) {
  return out << c.name << " \"" << c.text << "\"";
}

class IntegerFromTextTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerFromTextTest, ReadsTheValueOrRaisesTheConversionError) {
  const IntegerCase& c = GetParam();
  // Tests whether a value is present, not whether it is nonzero, so the "0" row takes this branch
  // too.
  if (c.value) {
    EXPECT_EQ(IntegerFromText(c.text), *c.value) << "text \"" << c.text << "\"";
    return;
  }
  try {
    const std::int32_t value = IntegerFromText(c.text);
    // Reached only when nothing was thrown; an exception of another type escapes the handler and
    // GoogleTest fails the test.
    ADD_FAILURE() << "text \"" << c.text << "\" read as " << value;
  } catch (const ConversionError& error) {
    EXPECT_EQ(std::string(error.what()),
              "'" + AnsiToUtf8(c.text) + "' is not a valid integer value");
  }
}

// Hex digits give a 32-bit pattern, and a minus then negates it with wraparound: $FFFFFFFF is -1,
// so -$FFFFFFFF is 1, while -$80000000 stays INT32_MIN. Decimal text beyond the range is refused
// instead of wrapping. Blanks may only lead, before the sign, and a tab does not count as one.
const IntegerCase kIntegerCases[] = {
    {"Zero", "0", 0},
    {"Plain", "300", 300},
    {"LeadingZeros", "0300", 300},
    {"ManyLeadingZeros", "00000000000000000300", 300},
    {"PlusSign", "+300", 300},
    {"MinusSign", "-1", -1},
    {"LeadingSpaces", "   300", 300},
    {"SpacesBeforeSign", "  -300", -300},
    {"Highest", "2147483647", 2147483647},
    {"Lowest", "-2147483648", INT32_MIN},
    {"HexDollar", "$12C", 300},
    {"HexSmallX", "x12c", 300},
    {"HexCapitalX", "X12C", 300},
    {"HexZeroSmallX", "0x12C", 300},
    {"HexZeroCapitalX", "0X12c", 300},
    {"HexEightDigits", "$0000012C", 300},
    {"HexNegated", "-$10", -16},
    {"HexPlus", "+0x10", 16},
    {"HexAllBitsIsMinusOne", "$FFFFFFFF", -1},
    {"HexSignBitIsLowest", "$80000000", INT32_MIN},
    {"HexMinusAllBitsIsOne", "-$FFFFFFFF", 1},
    {"HexMinusLowestWrapsToItself", "-$80000000", INT32_MIN},
    {"HexAfterSpaces", "  $A", 10},
    {"Empty", "", std::nullopt},
    {"SpacesOnly", "   ", std::nullopt},
    {"TrailingSpace", "300 ", std::nullopt},
    {"LetterAfterDigits", "3a", std::nullopt},
    {"Letters", "abc", std::nullopt},
    {"TabIsNoBlank", "\t300", std::nullopt},
    {"SignOnly", "-", std::nullopt},
    {"TwoSigns", "+-1", std::nullopt},
    {"SpaceAfterSign", "- 1", std::nullopt},
    {"DecimalPoint", "3.0", std::nullopt},
    {"AboveHighest", "2147483648", std::nullopt},
    {"BelowLowest", "-2147483649", std::nullopt},
    {"FarAboveHighest", "99999999999999999999", std::nullopt},
    {"DollarOnly", "$", std::nullopt},
    {"ZeroXOnly", "0x", std::nullopt},
    {"HexNineDigits", "$123456789", std::nullopt},
    {"HexNotHex", "$12G", std::nullopt},
    {"HexSignAfterPrefix", "$-1", std::nullopt},
    {"HexTrailingSpace", "$12C ", std::nullopt},
    {"TwoPrefixes", "0x$1", std::nullopt},
    {"ZeroBeforeDollar", "0$1", std::nullopt},
    {"DanishLetter", "\xE6", std::nullopt},
};

// GoogleTest wants unique names of letters, digits and underscores, so rows carry a name instead
// of using their text.
INSTANTIATE_TEST_SUITE_P(Texts, IntegerFromTextTest, ::testing::ValuesIn(kIntegerCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ConversionErrorTest, NamesTheTextWidenedToUtf8) {
  try {
    IntegerFromText("\xE6\xF8\xE5");
    ADD_FAILURE() << "no error raised";
  } catch (const std::runtime_error& error) {
    // The three input bytes become six in UTF-8. Catching the base class also requires the error
    // to derive from std::runtime_error.
    EXPECT_EQ(std::string(error.what()), "'æøå' is not a valid integer value");
  }
}

struct DecimalCase {
  const char* name;
  std::int32_t value;
  const char* text;
};

class PlainDecimalTest : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(PlainDecimalTest, HasNoPlusNoLeadingZerosNoBlanks) {
  EXPECT_EQ(PlainDecimal(GetParam().value), GetParam().text);
}

// INT32_MIN has no positive counterpart in 32 bits, so a conversion that negates first would
// overflow on the last row.
const DecimalCase kDecimalCases[] = {
    {"Zero", 0, "0"},
    {"Positive", 300, "300"},
    {"Negative", -16, "-16"},
    {"Highest", INT32_MAX, "2147483647"},
    {"Lowest", INT32_MIN, "-2147483648"},
};

INSTANTIATE_TEST_SUITE_P(Values, PlainDecimalTest, ::testing::ValuesIn(kDecimalCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace pelrax
