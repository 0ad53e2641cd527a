#include "fields/field_definitions.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace pelrax {
namespace {

// What the rules, the writer and the grid take from one key's entry; the
// catalogue's rows (key, info, value, mark) are checked by the catalogue's test.
struct KeyCase {
  const char* key;
  std::string_view ruleCode;
  unsigned traits;
  std::optional<std::string_view> fixedValue = std::nullopt;
};

std::ostream& operator<<(std::ostream& out, const KeyCase& c) {
  return out << c.key << " rule \"" << c.ruleCode << "\" traits " << c.traits;
}

const KeyCase kKeyCases[] = {
    {"terminal_id", "TID", kValidFromStart, "000-000-000"},
    {"tid_snr_nummer", "TIN", kValidFromStart, "000000000"},
    {"firmanavn", "<>", kIdentification},
    {"cvr_nummer", "<>", kIdentification},
    {"zul_ecrid", "<>", kIdentification},
    {"password", "", kSecret | kValidFromStart},
    {"zul_ecridsnr", "", kValidFromStart},
    {"from_pos_map", "<>", kPlain},
    {"from_pos_file", "<>", kPlain},
    {"to_pos_map", "<>", kPlain},
    {"to_pos_file_us", "<>", kPlain},
    {"to_pos_file_ms", "<>", kPlain},
    {"to_pos_file_status", "<>", kPlain},
    {"nota_arkiv_map", "<>", kPlain},
    {"tuvo_log_arkiv_map", "<>", kPlain},
    {"to_pos_map_info", "<>", kPlain},
    {"start_program", "", kPlain},
    {"color_frame", "<>", kPlain},
    {"color_back", "<>", kPlain},
    {"color_text", "<>", kPlain},
    {"top", "D0", kBareNumber},
    {"left", "D0", kBareNumber},
    {"auto_login", "JN", kPlain},
    {"auto_login_reboot", "JN", kPlain},
    {"minimize_delay_msek", "D1", kBareNumber},
    {"delay_msek", "D2", kBareNumber},
    {"kvitteringFormat", "KF", kPlain},
    {"commandlineSplit", "<>", kPlain},
    {"kvittering_CRLF", "JN", kPlain},
    {"print_kvittering", "JN", kPlain},
    {"fejl_status_info", "JN", kPlain},
    {"card_status_info", "JN", kPlain},
    {"skjul_info_popup", "JN", kPlain},
    {"dan_infofil", "JN", kPlain},
    {"dan_infofil_lbnr", "JN", kPlain},
    {"dan_LogFil", "JN", kPlain},
    {"log_CMD_MS", "JN", kPlain},
};

class FieldDefinitionTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(FieldDefinitionTest, HoldsTheKeysRuleTraitsAndFixedValue) {
  const KeyCase& c = GetParam();
  const FieldDefinition* field = FindField(c.key);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->ruleCode, c.ruleCode);
  EXPECT_EQ(field->traits, c.traits);
  EXPECT_EQ(field->fixedValue, c.fixedValue);
  EXPECT_NE(FindRule(c.ruleCode), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Keys, FieldDefinitionTest, ::testing::ValuesIn(kKeyCases),
                         [](const auto& row) { return std::string(row.param.key); });

// The keys above are all the table holds besides its notes, in file order.
TEST(FieldDefinitionsTest, HoldTheKeysInFileOrderAndTenNotesWithoutRule) {
  std::vector<std::string> keys;
  int notes = 0;
  for (const FieldDefinition& field : FieldDefinitions()) {
    if (field.IsNote()) {
      ++notes;
      EXPECT_EQ(field.ruleCode, std::nullopt);
      EXPECT_EQ(field.traits, kPlain);
    } else {
      keys.emplace_back(field.key);
    }
  }
  std::vector<std::string> expected;
  for (const KeyCase& c : kKeyCases) expected.emplace_back(c.key);
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(notes, 10);
}

TEST(FieldDefinitionsTest, LookUpKeysWithLetterCase) {
  EXPECT_NE(FindField("top"), nullptr);
  EXPECT_EQ(FindField("TOP"), nullptr);
  EXPECT_EQ(FindField("notat_1"), nullptr);
  EXPECT_TRUE(FieldHas("password", kSecret));
  EXPECT_FALSE(FieldHas("Password", kSecret));
  EXPECT_FALSE(FieldHas("ukendt", kBareNumber));
}

TEST(RuleDefinitionsTest, HoldEachOfTheNineCodesOnce) {
  std::vector<std::string_view> codes;
  for (const RuleDefinition& rule : RuleDefinitions()) codes.push_back(rule.code);
  EXPECT_EQ(codes,
            (std::vector<std::string_view>{"", "<>", "JN", "KF", "TID", "TIN", "D0", "D1", "D2"}));
  EXPECT_EQ(FindRule("jn"), nullptr);
}

}  // namespace
}  // namespace pelrax
