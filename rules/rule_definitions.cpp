#include "rules/rule_definitions.h"

#include "text/danish_texts.h"
#include "text/fill_in.h"

namespace pelrax {
namespace {

constexpr std::string_view kYesNoWords[] = {"J", "N"};
constexpr std::string_view kReceiptFormatWords[] = {"TXT", "XML", "ZQE", "JSON"};

constexpr RuleDefinition kRules[] = {
    {.code = kRuleAnyValue, .kind = RuleKind::AnyValue},
    {.code = kRuleNotEmpty, .kind = RuleKind::NotEmpty, .reason = kMustBeFilledReason},
    {.code = kRuleYesNo, .kind = RuleKind::OneOfWords, .words = kYesNoWords},
    {.code = kRuleReceiptFormat, .kind = RuleKind::OneOfWords, .words = kReceiptFormatWords},
    {.code = kRuleTerminalId, .kind = RuleKind::FixedValue, .fixedValue = kFixedTerminalId},
    {.code = kRuleTerminalNumber, .kind = RuleKind::FixedValue, .fixedValue = kFixedTerminalNumber},
    {.code = kRulePopupPosition, .kind = RuleKind::WithinBounds, .lowest = 0, .highest = 4000},
    {.code = kRuleMinimizeDelay, .kind = RuleKind::WithinBounds, .lowest = 200, .highest = 20000},
    {.code = kRuleReadDelay, .kind = RuleKind::WithinBounds, .lowest = 50, .highest = 1000},
};

}  // namespace

std::span<const RuleDefinition> RuleDefinitions() {
  return kRules;
}

std::string RuleReason(const RuleDefinition& rule) {
  switch (rule.kind) {
    case RuleKind::OneOfWords: {
      std::string words;
      for (std::size_t i = 0; i < rule.words.size(); ++i) {
        if (i > 0) words += i + 1 == rule.words.size() ? kWordsOrWord : ", ";
        words += rule.words[i];
      }
      return FillIn(kMustBeOneOfWordsReason, {words});
    }
    case RuleKind::WithinBounds:
      return FillIn(kMustBeWithinBoundsReason,
                    {std::to_string(rule.lowest), std::to_string(rule.highest)});
    case RuleKind::AnyValue:
    case RuleKind::NotEmpty:
    case RuleKind::FixedValue:
      break;
  }
  return std::string(rule.reason);
}

const RuleDefinition* FindRule(std::string_view code) {
  for (const RuleDefinition& rule : kRules) {
    if (rule.code == code) return &rule;
  }
  return nullptr;
}

}  // namespace pelrax
