/*
 * Checks that rule lookup respects letter case: "top" yields a code while "TOP" yields none, and a
 * key without a rule gives an empty optional.
 */
#include "rules/rule_table.h"

#include <gtest/gtest.h>

namespace pelrax {
namespace {

TEST(RuleCodeOfTest, ComparesKeysWithLetterCase) {
  EXPECT_EQ(RuleCodeOf("top"), kRulePopupPosition);
  EXPECT_EQ(RuleCodeOf("dan_LogFil"), kRuleYesNo);
  EXPECT_EQ(RuleCodeOf("password"), kRuleAnyValue);
  EXPECT_EQ(RuleCodeOf("TOP"), std::nullopt);
  EXPECT_EQ(RuleCodeOf("dan_logfil"), std::nullopt);
  EXPECT_EQ(RuleCodeOf("notat_1"), std::nullopt);
  EXPECT_EQ(RuleCodeOf("notat"), std::nullopt);
}

}  // namespace
}  // namespace pelrax
