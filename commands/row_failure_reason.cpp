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

std::string RowFailureReason(const FieldRow& row, const SetupFileSnapshot* file,
                             const TypedKeys* typed) {
  if (row.IsValid()) return {};
  const FieldDefinition* field = FindField(row.key);
  if (field == nullptr || !field->ruleCode) return {};
  const bool secret = field->Has(kSecret);
  // A value as loaded is judged as the file gave it, as JudgeRow does.
  const SetupFileEntry* loaded = LoadedFrom(row, *field->ruleCode, file, typed);
  const std::string& given = loaded != nullptr ? loaded->valueAsRead : row.value;
  std::string reasons;
  if (RuleFails(*field->ruleCode, given)) AddLine(reasons, FailureReason(row.key));
  if (!SetupFileCarries(row.key, row.value)) {
    AddLine(reasons, NotCarriedReason(row.key, row.value, secret));
  }
  if (loaded != nullptr && ReadingChanges(*loaded)) {
    AddLine(reasons, ChangedByReadingReason(row.key, *loaded, secret));
  }
  if (reasons.empty()) AddLine(reasons, FailureReason(row.key));
  return reasons;
}

}  // namespace pelrax
