#include "commands/field_validation.h"

#include <optional>

#include "commands/value_carrying.h"
#include "fields/field_definitions.h"
#include "rules/field_rule.h"

namespace pelrax {

std::optional<std::string_view> RuleCodeOf(std::string_view key) {
  const FieldDefinition* field = FindField(key);
  if (field == nullptr) return std::nullopt;
  return field->ruleCode;
}

void ValidateKey(FieldDatabase& database, std::string_view ansiKey, const SetupFileSnapshot* file) {
  if (const auto ruleCode = RuleCodeOf(ansiKey)) ValidateField(database, ansiKey, *ruleCode, file);
}

bool ChangedByReading(const FieldRow& row, std::string_view ruleCode,
                      const SetupFileSnapshot* file) {
  if (file == nullptr) return false;
  // Whatever the file holds for such a key, the rule puts its own value back.
  const RuleDefinition* rule = FindRule(ruleCode);
  if (rule == nullptr || rule->kind == RuleKind::FixedValue) return false;
  const SetupFileEntry* entry = file->Find(row.key);
  return entry != nullptr && entry->valueAsRead == row.value && ReadingChanges(*entry);
}

void ValidateField(FieldDatabase& database, std::string_view ansiKey, std::string_view ruleCode,
                   const SetupFileSnapshot* file) {
  std::optional<FieldRow> row = database.FindRow(ansiKey);
  if (row) ApplyRuleToRow(database, *row, ruleCode, file);
}

void ApplyRuleToRow(FieldDatabase& database, FieldRow& row, std::string_view ruleCode,
                    const SetupFileSnapshot* file) {
  // The outcome is worked out before anything is stored, so a value that is
  // not an integer leaves the row exactly as it was.
  const std::optional<RuleOutcome> outcome = ApplyRule(ruleCode, row.value);
  if (!outcome) return;

  std::string value = outcome->value ? *outcome->value : row.value;
  // The writer puts the key as stored in the file.
  const bool ok =
      outcome->ok && SetupFileCarries(row.key, value) && !ChangedByReading(row, ruleCode, file);
  // A row that already holds the outcome is left alone: a save after a load
  // then writes no row at all.
  if (value == row.value && row.valid == ok) return;
  FieldRow judged = row;
  judged.value = std::move(value);
  judged.valid = ok;
  database.UpdateRow(judged);
  row = std::move(judged);
}

}  // namespace pelrax
