// Which rule each setup key follows, as the field definitions say.
#pragma once

#include <optional>
#include <string_view>

#include "fields/rule_definitions.h"

namespace pelrax {

// The rule code of key, compared exactly and with letter case; none for a
// key that the field definitions do not hold and for a note row.
std::optional<std::string_view> RuleCodeOf(std::string_view key);

}  // namespace pelrax
