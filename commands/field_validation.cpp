#include "commands/field_validation.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>
#include <string>

#include "commands/value_carrying.h"
#include "fields/field_definitions.h"
#include "rules/field_rule.h"
#include "text/letter_case.h"

namespace pelrax {
namespace {

// Puts the judgement of row by ruleCode in it; whether the row changed.
// The outcome is worked out before anything changes, so a value that is not
// an integer leaves the row exactly as it was.
bool ApplyJudgement(FieldRow& row, std::string_view ruleCode, const SetupFileSnapshot* file,
                    const TypedKeys* typed) {
  std::optional<RowJudgement> judged = JudgeRow(row, ruleCode, file, typed);
  if (!judged) return false;
  // A row that already holds the outcome is left alone: a save after a load
  // then stores no row at all.
  if (judged->value == row.value && row.valid == judged->ok) return false;
  row.value = std::move(judged->value);
  row.valid = judged->ok;
  return true;
}

// The place of the first row of each key, letter case ignored; the keys
// are the rows' own, which outlive it.
using FirstRowOfKey = std::map<std::string_view, std::size_t, LessIgnoringCase>;

FirstRowOfKey FirstRowsOfKeys(const std::vector<FieldRow>& rows) {
  FirstRowOfKey first;
  for (std::size_t i = 0; i < rows.size(); ++i) first.try_emplace(rows[i].key, i);
  return first;
}

// The places of the rows in the order their keys are judged.
std::vector<std::size_t> WalkOrder(const std::vector<FieldRow>& rows, JudgingOrder order) {
  std::vector<std::size_t> walk(rows.size());
  std::iota(walk.begin(), walk.end(), std::size_t{0});
  if (order == JudgingOrder::kKeyOrder) {
    // Stable: keys that differ in letter case alone stay in LbNr order.
    std::stable_sort(walk.begin(), walk.end(), [&rows](std::size_t a, std::size_t b) {
      return CompareIgnoringCase(rows[a].key, rows[b].key) < 0;
    });
  }
  return walk;
}

}  // namespace

std::optional<std::string_view> RuleCodeOf(std::string_view key) {
  const FieldDefinition* field = FindField(key);
  if (field == nullptr) return std::nullopt;
  return field->ruleCode;
}

RowsJudgement JudgeRows(std::vector<FieldRow>& rows, JudgingOrder order,
                        const SetupFileSnapshot* file, const TypedKeys& typed,
                        AtNotAnInteger atNotAnInteger) {
  RowsJudgement judgement;
  const FirstRowOfKey firstRow = FirstRowsOfKeys(rows);
  for (const std::size_t walked : WalkOrder(rows, order)) {
    const std::optional<std::string_view> ruleCode = RuleCodeOf(rows[walked].key);
    if (!ruleCode) continue;
    const std::size_t target = firstRow.find(rows[walked].key)->second;
    try {
      if (ApplyJudgement(rows[target], *ruleCode, file, &typed)) {
        judgement.changed.push_back(target);
      }
    } catch (const ConversionError& error) {
      judgement.notIntegers.push_back(target);
      if (atNotAnInteger == AtNotAnInteger::kStop) {
        judgement.stoppedBy = error;
        judgement.stoppedAt = walked;
        break;
      }
    }
  }
  return judgement;
}

std::vector<FieldRow> ChangedRows(const std::vector<FieldRow>& rows,
                                  const RowsJudgement& judgement) {
  std::vector<std::size_t> places = judgement.changed;
  // A row judged twice is stored once.
  std::sort(places.begin(), places.end());
  places.erase(std::unique(places.begin(), places.end()), places.end());
  std::vector<FieldRow> changed;
  changed.reserve(places.size());
  for (const std::size_t place : places) changed.push_back(rows[place]);
  return changed;
}

bool JudgeKeyByRule(std::vector<FieldRow>& rows, std::string_view key, std::string_view ruleCode,
                    const SetupFileSnapshot* file, const TypedKeys* typed) {
  const auto found = std::find_if(rows.begin(), rows.end(), [key](const FieldRow& row) {
    return CompareIgnoringCase(row.key, key) == 0;
  });
  return found != rows.end() && ApplyJudgement(*found, ruleCode, file, typed);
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

}  // namespace pelrax
