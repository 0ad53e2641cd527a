#include "rules/field_rule.h"

#include <algorithm>
#include <cstdint>

#include "rules/integer_text.h"
#include "rules/rule_definitions.h"
#include "text/letter_case.h"

namespace pelrax {
namespace {

// The upper-cased text, valid when it is exactly one of words.
RuleOutcome OneOfWords(std::string_view ansiData, std::span<const std::string_view> words) {
  std::string upper = UpperCasedAscii(ansiData);
  // Only the input is upper-cased, so a word in the table matches only if it is upper case itself.
  const bool ok = std::find(words.begin(), words.end(), upper) != words.end();
  return {ok, std::move(upper)};
}

// The value in plain decimal, also when it is out of range.
RuleOutcome WithinBounds(std::string_view ansiData, const RuleDefinition& rule) {
  const std::int32_t value = IntegerFromText(ansiData);
  // Both bounds count as inside; "$1F" comes back as "31".
  return {rule.lowest <= value && value <= rule.highest, PlainDecimal(value)};
}

}  // namespace

std::optional<RuleOutcome> ApplyRule(std::string_view ruleCode, std::string_view ansiData) {
  const RuleDefinition* rule = FindRule(ruleCode);
  // No outcome at all, unlike a failed test, tells the caller to leave the row alone.
  if (rule == nullptr) return std::nullopt;
  switch (rule->kind) {
    case RuleKind::AnyValue:
      return RuleOutcome{true, std::nullopt};
    case RuleKind::NotEmpty:
      return RuleOutcome{!ansiData.empty(), std::nullopt};
    case RuleKind::OneOfWords:
      return OneOfWords(ansiData, rule->words);
    case RuleKind::FixedValue:
      return RuleOutcome{true, std::string(rule->fixedValue)};
    case RuleKind::WithinBounds:
      return WithinBounds(ansiData, *rule);
  }
  return std::nullopt;
}

}  // namespace pelrax
