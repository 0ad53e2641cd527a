// Validates rows of the field table: finds the row of a key, judges its value
// by the key's rule (rules/field_rule.h) and by whether the setup file carries
// it unchanged (commands/value_carrying.h), and stores the outcome.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "commands/typed_keys.h"
#include "setupfile/setup_file_snapshot.h"
#include "store/field_database.h"

namespace pelrax {

// The rule code the field definitions give key, compared exactly and with
// letter case; none for a key they do not hold and for a note row.
std::optional<std::string_view> RuleCodeOf(std::string_view key);

// Applies the rule of key, if the field definitions give it one, to the row
// the table finds for key (letter case ignored). Where file is given, a value
// that the load took from it and that the reading changed fails as well,
// unless typed holds the key.
void ValidateKey(FieldDatabase& database, std::string_view ansiKey,
                 const SetupFileSnapshot* file = nullptr, const TypedKeys* typed = nullptr);

// Applies one rule code to the key's row; a code that is none of the rule
// codes changes nothing. The value passes when the rule passes it and the
// setup file carries it unchanged. Raises ConversionError under D0, D1 and D2
// for a value that is not an integer, before the row is touched.
void ValidateField(FieldDatabase& database, std::string_view ansiKey, std::string_view ruleCode,
                   const SetupFileSnapshot* file = nullptr, const TypedKeys* typed = nullptr);

// Applies one rule code to row as held, and stores the outcome where it
// changes the row: row then holds what the table holds. Raises as
// ValidateField does, the row untouched.
void ApplyRuleToRow(FieldDatabase& database, FieldRow& row, std::string_view ruleCode,
                    const SetupFileSnapshot* file = nullptr, const TypedKeys* typed = nullptr);

// The file's entry of the row's key where the row holds the value as the
// load took it from file: the entry's value, or what the key's rule made of
// it, and typed does not hold the key; none otherwise, and never for a key
// whose rule puts back a fixed value.
const SetupFileEntry* LoadedFrom(const FieldRow& row, std::string_view ruleCode,
                                 const SetupFileSnapshot* file, const TypedKeys* typed);

// Validates the rows held, in LbNr order, by their keys in key order (letter
// case ignored), as finding each key in the table would, and as the save
// does: the rule of a key goes to the first row, in LbNr order, whose key
// differs from it in letter case at most. rows then hold what the table
// holds. A value that is not an integer raises ConversionError, the rows
// before it in key order judged; where notIntegers is given, the row's LbNr
// goes there instead, and the rows after it are judged all the same.
void ValidateInKeyOrder(FieldDatabase& database, std::vector<FieldRow>& rows,
                        const SetupFileSnapshot* file, const TypedKeys& typed,
                        std::set<std::int64_t>* notIntegers = nullptr);

// What a row's judgement comes to: the value, as its rule leaves it, and
// whether it passes.
struct RowJudgement {
  std::string value;
  bool ok = false;
};

// Judges the row's value as the user or the file gave it: a value as
// loaded is judged as the file held it (the rule applied to the value as
// read, and failing where the reading changed it), any other by its rule
// and by whether the file carries it. Raises ConversionError under D0, D1
// and D2 for a value that is not an integer; none for a code that is none
// of the rule codes.
std::optional<RowJudgement> JudgeRow(const FieldRow& row, std::string_view ruleCode,
                                     const SetupFileSnapshot* file, const TypedKeys* typed);

}  // namespace pelrax
