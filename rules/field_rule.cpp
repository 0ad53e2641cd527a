#include "rules/field_rule.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "rules/integer_text.h"
#include "rules/rule_table.h"

namespace pelrax {
namespace {

struct NumericRule {
  std::string_view code;
  std::int32_t lowest;
  std::int32_t highest;
};

constexpr NumericRule kNumericRules[] = {
    {kRulePopupPosition, 0, 4000},
    {kRuleMinimizeDelay, 200, 20000},
    {kRuleReadDelay, 50, 1000},
};

// The upper-cased text, valid when it is exactly one of words.
RuleOutcome OneOfWords(std::string_view ansiData, std::initializer_list<std::string_view> words) {
  std::string upper = UpperCaseAsciiLetters(ansiData);
  const bool ok = std::find(words.begin(), words.end(), upper) != words.end();
  return {ok, std::move(upper)};
}

// The value in plain decimal, also when it is out of range.
RuleOutcome WithinBounds(std::string_view ansiData, const NumericRule& rule) {
  const std::int32_t value = IntegerFromText(ansiData);
  return {rule.lowest <= value && value <= rule.highest, PlainDecimal(value)};
}

}  // namespace

std::string UpperCaseAsciiLetters(std::string_view ansi) {
  std::string upper(ansi);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

std::optional<RuleOutcome> ApplyRule(std::string_view ruleCode, std::string_view ansiData) {
  if (ruleCode == kRuleAnyValue) return RuleOutcome{true, std::nullopt};
  if (ruleCode == kRuleNotEmpty) return RuleOutcome{!ansiData.empty(), std::nullopt};
  if (ruleCode == kRuleYesNo) return OneOfWords(ansiData, {"J", "N"});
  if (ruleCode == kRuleReceiptFormat) return OneOfWords(ansiData, {"TXT", "XML", "ZQE", "JSON"});
  if (ruleCode == kRuleTerminalId) return RuleOutcome{true, "000-000-000"};
  if (ruleCode == kRuleTerminalNumber) return RuleOutcome{true, "000000000"};
  for (const NumericRule& rule : kNumericRules) {
    if (ruleCode == rule.code) return WithinBounds(ansiData, rule);
  }
  return std::nullopt;
}

}  // namespace pelrax
