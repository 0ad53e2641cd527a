#include "fields/field_definitions.h"

#include <gtest/gtest.h>

#include <set>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "store/catalogue.h"

namespace pelrax {
namespace {

// Every key's rule and traits are checked with the catalogue's rows
// (tests/store/catalogue_test.cpp), one line per key.

// As many notes as the catalogue numbers, each without rule or trait.
TEST(FieldDefinitionsTest, HoldTheCataloguesNotesWithoutRuleOrTrait) {
  int notes = 0;
  for (const FieldDefinition& field : FieldDefinitions()) {
    if (!field.IsNote()) continue;
    ++notes;
    EXPECT_EQ(field.ruleCode, std::nullopt);
    EXPECT_EQ(field.traits, kPlain);
  }
  const std::vector<FieldRow> rows = CatalogueRows();
  EXPECT_EQ(notes, std::count_if(rows.begin(), rows.end(), [](const FieldRow& row) {
              return row.key.starts_with("notat_");
            }));
  EXPECT_GT(notes, 0);
}

TEST(FieldDefinitionsTest, LookUpKeysWithLetterCase) {
  EXPECT_NE(FindField("top"), nullptr);
  EXPECT_EQ(FindField("TOP"), nullptr);
  EXPECT_EQ(FindField("notat_1"), nullptr);
  EXPECT_TRUE(FieldHas("password", kSecret));
  EXPECT_FALSE(FieldHas("Password", kSecret));
  EXPECT_FALSE(FieldHas("ukendt", kBareNumber));
}

// A rule is found by its code alone: each code once, found with its letter
// case, and every field's code among them, so that no key goes unjudged.
TEST(RuleDefinitionsTest, EachCodeIsOneRuleAndEveryFieldsRuleIsThere) {
  std::set<std::string_view> codes;
  for (const RuleDefinition& rule : RuleDefinitions()) {
    EXPECT_TRUE(codes.insert(rule.code).second) << "twice: " << rule.code;
    EXPECT_EQ(FindRule(rule.code), &rule) << rule.code;
  }
  for (const FieldDefinition& field : FieldDefinitions()) {
    if (!field.ruleCode) continue;  // a note
    EXPECT_TRUE(codes.contains(*field.ruleCode)) << field.key << ": " << *field.ruleCode;
  }
  EXPECT_EQ(FindRule("jn"), nullptr);
}

}  // namespace
}  // namespace pelrax
