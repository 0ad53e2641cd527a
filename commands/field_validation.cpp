#include "commands/field_validation.h"

#include <optional>

#include "fields/field_definitions.h"
#include "rules/field_rule.h"

namespace pelrax {

std::optional<std::string_view> RuleCodeOf(std::string_view key) {
  const FieldDefinition* field = FindField(key);
  if (field == nullptr) return std::nullopt;
  return field->ruleCode;
}

void ValidateKey(FieldDatabase& database, std::string_view ansiKey) {
  if (const auto ruleCode = RuleCodeOf(ansiKey)) ValidateField(database, ansiKey, *ruleCode);
}

void ValidateField(FieldDatabase& database, std::string_view ansiKey, std::string_view ruleCode) {
  std::optional<FieldRow> row = database.FindRow(ansiKey);
  if (!row) return;

  // The outcome is worked out before anything is stored, so a value that is
  // not an integer leaves the row exactly as it was.
  const std::optional<RuleOutcome> outcome = ApplyRule(ruleCode, row->value);
  if (!outcome) return;

  const bool sameValue = !outcome->value || *outcome->value == row->value;
  // A row that already holds the outcome is left alone: a save after a load
  // then writes no row at all.
  if (sameValue && row->valid == outcome->ok) return;
  if (outcome->value) row->value = *outcome->value;
  row->valid = outcome->ok;
  database.UpdateRow(*row);
}

}  // namespace pelrax
