/*
 * Works out why a row is marked invalid by repeating, without storing anything, the tests that
 * ApplyRuleToRow combines: the rule, what the setup file carries and what the reading changed.
 * Each failing test can add a line.
 */
#include "commands/row_failure_reason.h"

#include <exception>
#include <optional>

#include "commands/field_validation.h"
#include "commands/value_carrying.h"
#include "fields/field_definitions.h"
#include "rules/field_rule.h"

namespace pelrax {
namespace {

// Whether the key's rule fails the value; a numeric rule fails a value that
// is not an integer too.
bool RuleFails(std::string_view ruleCode, std::string_view ansiValue) {
  try {
    const std::optional<RuleOutcome> outcome = ApplyRule(ruleCode, ansiValue);
    // A code that gives no outcome counts as not failing, just as ApplyRuleToRow leaves such a row
    // alone.
    return outcome && !outcome->ok;
  } catch (const std::exception&) {
    return true;
  }
}

void AddLine(std::string& lines, std::string_view line) {
  if (line.empty()) return;
  if (!lines.empty()) lines += '\n';
  lines += line;
}

}  // namespace

std::string RowFailureReason(const FieldRow& row, const SetupFileSnapshot* file) {
  if (row.IsValid()) return {};
  const FieldDefinition* field = FindField(row.key);
  if (field == nullptr || !field->ruleCode) return {};
  const bool secret = field->Has(kSecret);
  std::string reasons;
  if (RuleFails(*field->ruleCode, row.value)) AddLine(reasons, FailureReason(row.key));
  if (!SetupFileCarries(row.key, row.value)) {
    AddLine(reasons, NotCarriedReason(row.key, row.value, secret));
  }
  if (ChangedByReading(row, *field->ruleCode, file)) {
    // ChangedByReading returned true, so file is not null and holds the key; without that test
    // first, both dereferences could hit null.
    AddLine(reasons, ChangedByReadingReason(row.key, *file->Find(row.key), secret));
  }
  if (reasons.empty()) AddLine(reasons, FailureReason(row.key));
  return reasons;
}

}  // namespace pelrax
