// Which rule each setup key of the catalogue follows.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace pelrax {

// The nine rule codes. A key with the empty code is valid whatever it holds.
inline constexpr std::string_view kRuleAnyValue = "";
inline constexpr std::string_view kRuleNotEmpty = "<>";
inline constexpr std::string_view kRuleYesNo = "JN";
inline constexpr std::string_view kRuleReceiptFormat = "KF";
inline constexpr std::string_view kRuleTerminalId = "TID";
inline constexpr std::string_view kRuleTerminalNumber = "TIN";
inline constexpr std::string_view kRulePopupPosition = "D0";
inline constexpr std::string_view kRuleMinimizeDelay = "D1";
inline constexpr std::string_view kRuleReadDelay = "D2";

struct KeyRule {
  std::string_view key;
  std::string_view ruleCode;
};

// Every key of the catalogue in catalogue order; no note row.
std::span<const KeyRule> RuleTable();

// The rule code of key, compared exactly and with letter case; none for a
// key that is not in the table (a note row, in practice).
std::optional<std::string_view> RuleCodeOf(std::string_view key);

}  // namespace pelrax
