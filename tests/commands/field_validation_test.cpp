/*
 * Checks how a validation rule treats one stored setting: the text it leaves in the row, the
 * validity mark it sets, and the error it raises. One table of cases hands a rule code straight to
 * ValidateField; a second gives ValidateKey only a key, so the rule has to be found from that key.
 * Both write a row through the fixture, run the call and read the row back, since the database is
 * the state the helpers and the commands share. Single tests cover letter case and absent rows,
 * and the last one checks the key-to-code lookup without a database.
 */
#include "commands/field_validation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "rules/integer_text.h"
#include "rules/rule_definitions.h"
#include "text/ansi_text.h"
#include "validation_fixture.h"

namespace pelrax {
namespace {

using testing::ValidationTest;

// Third state of the mark, distinct from false: no rule has judged the row. A raised conversion
// error and an unknown code both leave it so.
constexpr auto kUnset = std::nullopt;
// Stands for "nothing raised" in the case table. It has to be turned into "" before it is compared
// with a std::string, which cannot be compared with a null pointer.
constexpr const char* kNoError = nullptr;

// One rule applied to a value. The row starts with FeltOK unset, so a rule
// that raises shows as FeltData and FeltOK both left as they were.
struct RuleCase {
  const char* name;
  const char* rule;
  std::string before;  // Windows-1252
  std::string after;   // Windows-1252
  std::optional<bool> valid;
  // The encoding differs from the stored value's: in DanishLetters the row holds the two bytes E6
  // F8, while the message spells the same letters in UTF-8.
  const char* error;  // UTF-8, or none
};

// GoogleTest prints a failing parameter through this operator. It finds it by argument-dependent
// lookup, so it must stay in the namespace of RuleCase.
std::ostream& operator<<(std::ostream& out, const RuleCase& c) {
  return out << c.name << ": rule \"" << c.rule << "\" on \"" << c.before << "\"";
}

// Inside pelrax, a bare testing means the project's own namespace, so GoogleTest's needs the
// leading colons. WithParamInterface adds only the parameter, because ValidationTest already
// supplies the test base class.
class ValidateFieldTest : public testing::ValidationTest,
                          public ::testing::WithParamInterface<RuleCase> {};

TEST_P(ValidateFieldTest, SetsTheMarkAndRewritesTheValueOrRaises) {
  const RuleCase& c = GetParam();
  // The neighbours sort before and after "felt" and are inserted around it, so a lookup that
  // simply took the first or last row would miss the row under test.
  InsertRow("alfa", "1");
  InsertRow("felt", c.before);
  InsertRow("zulu", "2");

  // Stays empty unless a ConversionError arrives. Any other exception type is not caught here and
  // fails the test.
  std::string error;
  try {
    ValidateField("felt", c.rule);
  } catch (const ConversionError& raised) {
    error = raised.what();
  }

  // Read after the try block, so the cases that raise are checked too: "300 " must still be "300 "
  // with its mark unset.
  const FieldRow row = StoredRow("felt");
  EXPECT_EQ(row.value, c.after) << "rule \"" << c.rule << "\" on \"" << c.before << "\"";
  EXPECT_EQ(row.valid, c.valid) << "rule \"" << c.rule << "\" on \"" << c.before << "\"";
  EXPECT_EQ(error, c.error == kNoError ? "" : c.error);
}

// Rewriting and judging are separate results: "05000" becomes "5000" and is still marked false,
// being above 4000. Hex is read as 32 bits with a sign: $12C is 256 + 32 + 12 = 300, $FFFFFFFF is
// -1, and the nine digits of $123456789 raise. A blank is accepted before a number but not after
// it.
const RuleCase kRuleCases[] = {
    // The numeric bounds, inclusive at both ends.
    {"D0BelowLowest", "D0", "-1", "-1", false, kNoError},
    {"D0Lowest", "D0", "0", "0", true, kNoError},
    {"D0Highest", "D0", "4000", "4000", true, kNoError},
    {"D0AboveHighest", "D0", "4001", "4001", false, kNoError},
    {"D1BelowLowest", "D1", "199", "199", false, kNoError},
    {"D1Lowest", "D1", "200", "200", true, kNoError},
    {"D1Highest", "D1", "20000", "20000", true, kNoError},
    {"D1AboveHighest", "D1", "20001", "20001", false, kNoError},
    {"D2BelowLowest", "D2", "49", "49", false, kNoError},
    {"D2Lowest", "D2", "50", "50", true, kNoError},
    {"D2Highest", "D2", "1000", "1000", true, kNoError},
    {"D2AboveHighest", "D2", "1001", "1001", false, kNoError},
    // Integer texts come back in plain decimal.
    {"LeadingZero", "D0", "0300", "300", true, kNoError},
    {"PlusSign", "D0", "+300", "300", true, kNoError},
    {"LeadingBlank", "D0", " 300", "300", true, kNoError},
    {"HexDollar", "D0", "$12C", "300", true, kNoError},
    {"HexZeroX", "D2", "0x12C", "300", true, kNoError},
    {"HexNegated", "D0", "-$10", "-16", false, kNoError},
    {"HexAllBits", "D0", "$FFFFFFFF", "-1", false, kNoError},
    {"OutOfRangeStillRewritten", "D0", "05000", "5000", false, kNoError},
    // Not an integer: the conversion error, and the row untouched.
    {"TrailingBlank", "D0", "300 ", "300 ", kUnset, "'300 ' is not a valid integer value"},
    {"LetterAfterDigit", "D1", "3a", "3a", kUnset, "'3a' is not a valid integer value"},
    {"EmptyUnderD0", "D0", "", "", kUnset, "'' is not a valid integer value"},
    {"DollarOnly", "D2", "$", "$", kUnset, "'$' is not a valid integer value"},
    {"HexNineDigits", "D0", "$123456789", "$123456789", kUnset,
     "'$123456789' is not a valid integer value"},
    {"DanishLetters", "D0", "\xE6\xF8", "\xE6\xF8", kUnset, "'æø' is not a valid integer value"},
    // J or N, upper-cased, no blanks removed.
    {"JNSmallJ", "JN", "j", "J", true, kNoError},
    {"JNCapitalN", "JN", "N", "N", true, kNoError},
    {"JNWord", "JN", "ja", "JA", false, kNoError},
    {"JNLeadingBlank", "JN", " J", " J", false, kNoError},
    {"JNEmpty", "JN", "", "", false, kNoError},
    {"JNOnlyAToZUpperCased", "JN", "\xF8j", "\xF8J", false, kNoError},
    // The receipt formats.
    {"KFJson", "KF", "json", "JSON", true, kNoError},
    {"KFXml", "KF", "xml", "XML", true, kNoError},
    {"KFZqe", "KF", "Zqe", "ZQE", true, kNoError},
    {"KFTxt", "KF", "TXT", "TXT", true, kNoError},
    {"KFTrailingBlank", "KF", "TXT ", "TXT ", false, kNoError},
    {"KFWordWithMore", "KF", "jsonx", "JSONX", false, kNoError},
    {"KFEmpty", "KF", "", "", false, kNoError},
    // Not empty.
    {"NotEmptyEmpty", "<>", "", "", false, kNoError},
    {"NotEmptyText", "<>", "Fra_POS\\Kasse 1 & 2", "Fra_POS\\Kasse 1 & 2", true, kNoError},
    // The rule passes them, but the setup file would not give them back.
    {"NotEmptyBlank", "<>", " ", " ", false, kNoError},
    {"NotEmptyDriveLetter", "<>", "C:\\Fra_POS", "C:\\Fra_POS", false, kNoError},
    {"AnyValueComma", "", "a,b", "a,b", false, kNoError},
    // The fixed values replace anything.
    {"TIDResets", "TID", "123-456-789", "000-000-000", true, kNoError},
    {"TIDResetsEmpty", "TID", "", "000-000-000", true, kNoError},
    {"TINResets", "TIN", "abc", "000000000", true, kNoError},
    // The empty code: valid whatever the value.
    {"AnyValueEmpty", "", "", "", true, kNoError},
    {"AnyValueText", "", "hemmelig", "hemmelig", true, kNoError},
    // A code that is no rule changes nothing.
    {"UnknownCode", "XX", "abc", "abc", kUnset, kNoError},
    {"CodeComparedWithCase", "jn", "j", "j", kUnset, kNoError},
};

// The name becomes part of the test's name, so each must be unique in the table and free of blanks
// and punctuation.
INSTANTIATE_TEST_SUITE_P(Rules, ValidateFieldTest, ::testing::ValuesIn(kRuleCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ValidationTest, ValidateFieldFindsTheKeyWithoutRegardToCase) {
  InsertRow("Felt", "j");
  ValidateField("fELT", "JN");
  EXPECT_EQ(StoredRow("Felt").value, "J");
  // An unset optional does not equal true, so this fails for a missing mark as well as for false.
  EXPECT_EQ(StoredRow("Felt").valid, true);
}

TEST_F(ValidationTest, ValidateFieldOnAMissingKeyChangesNothingAndRaisesNothing) {
  // An empty text raises under D0, so judging either neighbour by mistake would show as an
  // exception.
  InsertRow("alfa", "");
  InsertRow("zulu", "");
  // Comparing the whole table also catches a row added for the missing key, which reading single
  // rows would not.
  const auto before = database.ReadRows();
  EXPECT_NO_THROW(ValidateField("felt", "D0"));
  EXPECT_EQ(database.ReadRows(), before);
}

// Each key reaches the rule of its code; note rows and keys the table does
// not hold exactly are left alone.
struct KeyCase {
  const char* name;
  const char* key;
  std::string before;  // Windows-1252
  std::string after;   // Windows-1252
  std::optional<bool> valid;
};

std::ostream& operator<<(std::ostream& out, const KeyCase& c) {
  return out << c.name << ": " << c.key << " \"" << c.before << "\"";
}

class ValidateKeyTest : public testing::ValidationTest,
                        public ::testing::WithParamInterface<KeyCase> {
 protected:
  // The base set-up runs first, then the catalogue is filled, because the cases call SetData
  // without inserting a row of their own.
  void SetUp() override {
    ValidationTest::SetUp();
    FillTheCatalogue();
  }
};

TEST_P(ValidateKeyTest, AppliesTheRuleOfTheKey) {
  const KeyCase& c = GetParam();
  SetData(c.key, c.before);
  ValidateKey(c.key);
  const FieldRow row = StoredRow(c.key);
  EXPECT_EQ(row.value, c.after) << c.key << " \"" << c.before << "\"";
  EXPECT_EQ(row.valid, c.valid) << c.key << " \"" << c.before << "\"";
}

// Some values tell the rules apart: 199 is refused by D1 but lies within D0 and D2, and an empty
// text fails for firmanavn yet passes for password. notat_1 has no rule code, so its true mark was
// there before ValidateKey ran.
const KeyCase kKeyCases[] = {
    {"TerminalIdIsFixed", "terminal_id", "123", "000-000-000", true},
    {"TerminalNumberIsFixed", "tid_snr_nummer", "1", "000000000", true},
    {"CompanyNameMustBeGiven", "firmanavn", "", "", false},
    {"FolderMustBeGiven", "to_pos_map_info", "Til_POS_Info", "Til_POS_Info", true},
    {"PasswordMayBeEmpty", "password", "", "", true},
    {"SecondIdMayBeAnything", "zul_ecridsnr", "x", "x", true},
    {"StartProgramMayBeEmpty", "start_program", "", "", true},
    {"TopIsPopupPosition", "top", "4001", "4001", false},
    {"LeftIsPopupPosition", "left", "0300", "300", true},
    {"MinimizeDelay", "minimize_delay_msek", "199", "199", false},
    {"ReadDelay", "delay_msek", "+1000", "1000", true},
    {"ReceiptFormat", "kvitteringFormat", "zqe", "ZQE", true},
    {"Separators", "commandlineSplit", "~", "~", true},
    {"AutoLogin", "auto_login", "n", "N", true},
    {"LogSwitchInMixedCase", "log_CMD_MS", "j", "J", true},
    {"NoteRowUntouched", "notat_1", "Min note", "Min note", true},
};

INSTANTIATE_TEST_SUITE_P(Keys, ValidateKeyTest, ::testing::ValuesIn(kKeyCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The rule lookup compares keys with letter case, though the row would be found.
TEST_F(ValidationTest, ValidateKeyOfAKeyInOtherCaseChangesNothing) {
  FillTheCatalogue();
  // "abc" would raise under a numeric rule, so the absence of an exception and the unset mark both
  // show that no rule ran.
  SetData("top", "abc");
  EXPECT_NO_THROW(ValidateKey("TOP"));
  EXPECT_EQ(StoredRow("top").value, "abc");
  EXPECT_EQ(StoredRow("top").valid, kUnset);
}

TEST_F(ValidationTest, ValidateKeyOfAKeyWithoutRowChangesNothing) {
  InsertRow("felt", "");
  const auto before = database.ReadRows();
  // "top" has a rule code but no row here, as this test does not fill the catalogue.
  EXPECT_NO_THROW(ValidateKey("top"));
  EXPECT_NO_THROW(ValidateKey("ukendt"));
  EXPECT_EQ(database.ReadRows(), before);
}

TEST(RuleCodeOfTest, ComparesKeysWithLetterCase) {
  EXPECT_EQ(RuleCodeOf("top"), kRulePopupPosition);
  EXPECT_EQ(RuleCodeOf("dan_LogFil"), kRuleYesNo);
  // Having the any-value rule differs from having none: password gets a code and is marked valid,
  // while std::nullopt below means the key has no rule.
  EXPECT_EQ(RuleCodeOf("password"), kRuleAnyValue);
  EXPECT_EQ(RuleCodeOf("TOP"), std::nullopt);
  EXPECT_EQ(RuleCodeOf("dan_logfil"), std::nullopt);
  EXPECT_EQ(RuleCodeOf("notat_1"), std::nullopt);
  EXPECT_EQ(RuleCodeOf("notat"), std::nullopt);
}

}  // namespace
}  // namespace pelrax
