#include "commands/field_validation.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "commands/value_carrying.h"
#include "fields/field_definitions.h"
#include "rules/field_rule.h"
#include "rules/integer_text.h"
#include "text/letter_case.h"

namespace pelrax {

std::optional<std::string_view> RuleCodeOf(std::string_view key) {
  const FieldDefinition* field = FindField(key);
  if (field == nullptr) return std::nullopt;
  return field->ruleCode;
}

void ValidateKey(FieldDatabase& database, std::string_view ansiKey, const SetupFileSnapshot* file,
                 const TypedKeys* typed) {
  if (const auto ruleCode = RuleCodeOf(ansiKey)) {
    ValidateField(database, ansiKey, *ruleCode, file, typed);
  }
}

const SetupFileEntry* LoadedFrom(const FieldRow& row, std::string_view ruleCode,
                                 const SetupFileSnapshot* file, const TypedKeys* typed) {
  if (file == nullptr || (typed != nullptr && typed->Has(row.key))) return nullptr;
  // Whatever the file holds for such a key, the rule puts its own value back.
  const RuleDefinition* rule = FindRule(ruleCode);
  if (rule == nullptr || rule->kind == RuleKind::FixedValue) return nullptr;
  const SetupFileEntry* entry = file->Find(row.key);
  if (entry == nullptr) return nullptr;
  if (entry->valueAsRead == row.value) return entry;
  try {
    const std::optional<RuleOutcome> loaded = ApplyRule(ruleCode, entry->valueAsRead);
    if (loaded && loaded->value == row.value) return entry;
  } catch (const ConversionError&) {
    // The load could not have rewritten such a value.
  }
  return nullptr;
}

std::optional<RowJudgement> JudgeRow(const FieldRow& row, std::string_view ruleCode,
                                     const SetupFileSnapshot* file, const TypedKeys* typed) {
  const SetupFileEntry* loaded = LoadedFrom(row, ruleCode, file, typed);
  // A value as loaded is judged as the file gave it, so that a rewrite by
  // an earlier judgement never hides what the reading did.
  const std::string& given = loaded != nullptr ? loaded->valueAsRead : row.value;
  const std::optional<RuleOutcome> outcome = ApplyRule(ruleCode, given);
  if (!outcome) return std::nullopt;
  RowJudgement judged{outcome->value ? *outcome->value : given, false};
  // The writer puts the key as stored in the file.
  judged.ok = outcome->ok && SetupFileCarries(row.key, judged.value) &&
              (loaded == nullptr || !ReadingChanges(*loaded));
  return judged;
}

void ValidateField(FieldDatabase& database, std::string_view ansiKey, std::string_view ruleCode,
                   const SetupFileSnapshot* file, const TypedKeys* typed) {
  std::optional<FieldRow> row = database.FindRow(ansiKey);
  if (row) ApplyRuleToRow(database, *row, ruleCode, file, typed);
}

void ApplyRuleToRow(FieldDatabase& database, FieldRow& row, std::string_view ruleCode,
                    const SetupFileSnapshot* file, const TypedKeys* typed) {
  // The outcome is worked out before anything is stored, so a value that is
  // not an integer leaves the row exactly as it was.
  std::optional<RowJudgement> judged = JudgeRow(row, ruleCode, file, typed);
  if (!judged) return;
  // A row that already holds the outcome is left alone: a save after a load
  // then writes no row at all.
  if (judged->value == row.value && row.valid == judged->ok) return;
  FieldRow stored = row;
  stored.value = std::move(judged->value);
  stored.valid = judged->ok;
  database.UpdateRow(stored);
  row = std::move(stored);
}

void ValidateInKeyOrder(FieldDatabase& database, std::vector<FieldRow>& rows,
                        const SetupFileSnapshot* file, const TypedKeys& typed,
                        std::set<std::int64_t>* notIntegers) {
  std::map<std::string, FieldRow*, std::less<>> firstOfKey;
  for (FieldRow& row : rows) firstOfKey.try_emplace(UpperCasedAscii(row.key), &row);
  std::vector<std::string> keys;
  keys.reserve(rows.size());
  for (const FieldRow& row : rows) keys.push_back(row.key);
  // Stable: keys that differ in letter case alone stay in LbNr order.
  std::stable_sort(keys.begin(), keys.end(), [](const std::string& a, const std::string& b) {
    return CompareIgnoringCase(a, b) < 0;
  });
  for (const std::string& key : keys) {
    const std::optional<std::string_view> ruleCode = RuleCodeOf(key);
    if (!ruleCode) continue;
    FieldRow& row = *firstOfKey.at(UpperCasedAscii(key));
    try {
      ApplyRuleToRow(database, row, *ruleCode, file, &typed);
    } catch (const ConversionError&) {
      if (notIntegers == nullptr) throw;
      notIntegers->insert(row.sequence);
    }
  }
}

}  // namespace pelrax
