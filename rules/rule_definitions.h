// The rules a setup key's value is checked by, one entry per rule code.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace pelrax {

// The rule codes. A key with the empty code is valid whatever it holds.
inline constexpr std::string_view kRuleAnyValue = "";
inline constexpr std::string_view kRuleNotEmpty = "<>";
inline constexpr std::string_view kRuleYesNo = "JN";
inline constexpr std::string_view kRuleReceiptFormat = "KF";
inline constexpr std::string_view kRuleTerminalId = "TID";
inline constexpr std::string_view kRuleTerminalNumber = "TIN";
inline constexpr std::string_view kRulePopupPosition = "D0";
inline constexpr std::string_view kRuleMinimizeDelay = "D1";
inline constexpr std::string_view kRuleReadDelay = "D2";

// The values the two terminal keys always hold; the catalogue starts them
// with it and their rules put it back.
inline constexpr std::string_view kFixedTerminalId = "000-000-000";
inline constexpr std::string_view kFixedTerminalNumber = "000000000";

enum class RuleKind {
  AnyValue,      // valid whatever the value
  NotEmpty,      // valid unless empty
  OneOfWords,    // upper-cased a to z, valid when one of words
  FixedValue,    // replaced by fixedValue, always valid
  WithinBounds,  // an integer text, rewritten in plain decimal, valid from lowest to highest
};

struct RuleDefinition {
  std::string_view code;
  RuleKind kind;
  std::span<const std::string_view> words = {};
  std::string_view fixedValue = {};
  std::int32_t lowest = 0;
  std::int32_t highest = 0;
  // What a value must be, in Danish (UTF-8), for a rule whose words or
  // bounds do not say it (RuleReason); empty otherwise.
  std::string_view reason = {};
};

// What a value must be, in Danish (UTF-8), for a value that failed the
// rule: the reason given, or one filled in from the rule's words or bounds;
// empty for a rule that cannot fail.
std::string RuleReason(const RuleDefinition& rule);

// Every rule, one entry per code.
std::span<const RuleDefinition> RuleDefinitions();

// The rule of code, compared exactly; none for a code that is no rule.
const RuleDefinition* FindRule(std::string_view code);

}  // namespace pelrax
