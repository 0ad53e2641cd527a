// What a rule makes of a value, apart from the table it is stored in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pelrax {

struct RuleOutcome {
  bool ok = false;
  // The value the rule writes back; none where the rule leaves it alone.
  std::optional<std::string> value;
};

// Tests ansiData by the rule of ruleCode; none for a code that is no rule.
// Raises ConversionError under D0, D1 and D2 for a value that is not an
// integer text.
std::optional<RuleOutcome> ApplyRule(std::string_view ruleCode, std::string_view ansiData);

}  // namespace pelrax
