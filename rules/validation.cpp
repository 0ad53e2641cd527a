#include "rules/validation.h"

#include <string>

#include "rules/field_rule.h"
#include "rules/rule_table.h"

namespace pelrax {

void ValidateKey(FieldStore& store, std::string_view ansiKey) {
  if (const auto ruleCode = RuleCodeOf(ansiKey)) ValidateField(store, ansiKey, *ruleCode);
}

void ValidateField(FieldStore& store, std::string_view ansiKey, std::string_view ruleCode) {
  FieldCursor& lookup = store.TPELRAX_JSON2;
  if (!lookup.FindKey(ansiKey)) return;

  // The outcome is worked out before the row goes into edit, so a value that
  // is not an integer leaves the row exactly as it was.
  const std::optional<RuleOutcome> outcome = ApplyRule(ruleCode, lookup.ReadText(Column::FeltData));
  if (!outcome) return;

  lookup.Edit();
  if (outcome->feltData) lookup.WriteAnsi(Column::FeltData, *outcome->feltData);
  lookup.WriteOK(outcome->ok);
  lookup.Post();
}

}  // namespace pelrax
