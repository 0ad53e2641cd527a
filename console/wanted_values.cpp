#include "console/wanted_values.h"

#include <optional>
#include <string>
#include <string_view>

#include "commands/field_validation.h"
#include "console/setup_judgement.h"
#include "fields/field_definitions.h"
#include "rules/field_rule.h"
#include "rules/integer_text.h"
#include "text/ansi_text.h"

namespace pelrax {
namespace {

// The value wanted as the key's rule leaves it, as a save would store it.
std::string AsTheRuleLeavesIt(const std::string& ansiKey, const std::string& ansiValue) {
  const std::optional<std::string_view> ruleCode = RuleCodeOf(ansiKey);
  if (!ruleCode) return ansiValue;
  try {
    const std::optional<RuleOutcome> outcome = ApplyRule(*ruleCode, ansiValue);
    if (outcome && outcome->ok && outcome->value) return *outcome->value;
  } catch (const ConversionError&) {
    // Not a value the key takes: it differs from any the file can hold.
  }
  return ansiValue;
}

}  // namespace

void CompareWithWanted(FieldDatabase& database, const std::vector<ValueAssignment>& wanted,
                       ConsoleOutcome& outcome) {
  outcome.wantedCount = wanted.size();
  for (const ValueAssignment& value : wanted) {
    const std::optional<FieldRow> row = database.FindRow(value.key);
    const std::string has = row ? row->value : "";
    const std::string wants = AsTheRuleLeavesIt(value.key, value.ansiValue);
    if (has == wants) continue;
    const bool secret = FieldHas(value.key, kSecret);
    // The password is compared, never shown.
    outcome.differences.push_back({AnsiToUtf8(value.key), secret ? "" : ShownValue(value.key, has),
                                   secret ? "" : ShownValue(value.key, wants), secret});
  }
}

}  // namespace pelrax
