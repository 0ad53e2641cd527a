/*
 * Finds a key's field definition and passes on its rule code, if any.
 */
#include "rules/rule_table.h"

#include "fields/field_definitions.h"

namespace pelrax {

std::optional<std::string_view> RuleCodeOf(std::string_view key) {
  const FieldDefinition* field = FindField(key);
  if (field == nullptr) return std::nullopt;
  return field->ruleCode;
}

}  // namespace pelrax
