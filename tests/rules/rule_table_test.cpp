#include "rules/rule_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules_fixture.h"

namespace pelrax {
namespace {

using RuleTableTest = testing::RulesTest;

// Every key the catalogue inserts has a rule, in the same order, and no note
// row has one.
TEST_F(RuleTableTest, HoldsTheCatalogueKeysInCatalogueOrder) {
  FillTheCatalogue();
  std::vector<std::string> catalogueKeys;
  FieldCursor& display = store.TPELRAX_JSON;
  for (display.First(); !display.AtEnd(); display.Next()) {
    const std::string key = display.ReadText(Column::FeltNavn);
    if (!key.starts_with("notat_")) catalogueKeys.push_back(key);
  }
  std::vector<std::string> ruleKeys;
  for (const KeyRule& entry : RuleTable()) ruleKeys.emplace_back(entry.key);
  EXPECT_EQ(ruleKeys, catalogueKeys);
}

TEST(RuleCodeOfTest, ComparesKeysWithLetterCase) {
  EXPECT_EQ(RuleCodeOf("top"), kRulePopupPosition);
  EXPECT_EQ(RuleCodeOf("dan_LogFil"), kRuleYesNo);
  EXPECT_EQ(RuleCodeOf("password"), kRuleAnyValue);
  EXPECT_EQ(RuleCodeOf("TOP"), std::nullopt);
  EXPECT_EQ(RuleCodeOf("dan_logfil"), std::nullopt);
  EXPECT_EQ(RuleCodeOf("notat_1"), std::nullopt);
}

}  // namespace
}  // namespace pelrax
