/*
 * Keeps the validation rules as constant data and finds one by its code. A setup key names its
 * rule by that code, so a new rule needs a constant in the header and an entry in kRules.
 */
#include "fields/rule_definitions.h"

#include "text/danish_texts.h"

namespace pelrax {
namespace {

// Upper case, since a value is upper-cased before it is compared with these.
constexpr std::string_view kYesNoWords[] = {"J", "N"};
constexpr std::string_view kReceiptFormatWords[] = {"TXT", "XML", "ZQE", "JSON"};

// Designated initialisers must follow the member order of RuleDefinition. Members left out keep
// their defaults, which is how the FixedValue rules come to have no reason.
constexpr RuleDefinition kRules[] = {
    {.code = kRuleAnyValue, .kind = RuleKind::AnyValue},
    {.code = kRuleNotEmpty, .kind = RuleKind::NotEmpty, .reason = kMustBeFilledReason},
    {.code = kRuleYesNo,
     .kind = RuleKind::OneOfWords,
     .words = kYesNoWords,
     .reason = kMustBeYesOrNoReason},
    {.code = kRuleReceiptFormat,
     .kind = RuleKind::OneOfWords,
     .words = kReceiptFormatWords,
     .reason = kMustBeReceiptFormatReason},
    {.code = kRuleTerminalId, .kind = RuleKind::FixedValue, .fixedValue = kFixedTerminalId},
    {.code = kRuleTerminalNumber, .kind = RuleKind::FixedValue, .fixedValue = kFixedTerminalNumber},
    {.code = kRulePopupPosition,
     .kind = RuleKind::WithinBounds,
     .lowest = 0,
     .highest = 4000,
     .reason = kMustBePopupPositionReason},
    {.code = kRuleMinimizeDelay,
     .kind = RuleKind::WithinBounds,
     .lowest = 200,
     .highest = 20000,
     .reason = kMustBeMinimizeDelayReason},
    {.code = kRuleReadDelay,
     .kind = RuleKind::WithinBounds,
     .lowest = 50,
     .highest = 1000,
     .reason = kMustBeReadDelayReason},
};

}  // namespace

std::span<const RuleDefinition> RuleDefinitions() {
  return kRules;
}

// Letter case counts: KF finds the receipt format rule, kf gives null.
const RuleDefinition* FindRule(std::string_view code) {
  for (const RuleDefinition& rule : kRules) {
    if (rule.code == code) return &rule;
  }
  return nullptr;
}

}  // namespace pelrax
