// Validates rows of the field table: finds the row of a key, judges its value
// by the key's rule (rules/field_rule.h) and by whether the setup file carries
// it unchanged (commands/value_carrying.h), and stores the outcome.
#pragma once

#include <optional>
#include <string_view>

#include "commands/setup_file_snapshot.h"
#include "store/field_database.h"

namespace pelrax {

// The rule code the field definitions give key, compared exactly and with
// letter case; none for a key they do not hold and for a note row.
std::optional<std::string_view> RuleCodeOf(std::string_view key);

// Applies the rule of key, if the field definitions give it one, to the row
// the table finds for key (letter case ignored). Where file is given, a value
// that the load took from it and that the reading changed fails as well.
void ValidateKey(FieldDatabase& database, std::string_view ansiKey,
                 const SetupFileSnapshot* file = nullptr);

// Applies one rule code to the key's row; a code that is none of the rule
// codes changes nothing. The value passes when the rule passes it and the
// setup file carries it unchanged. Raises ConversionError under D0, D1 and D2
// for a value that is not an integer, before the row is touched.
void ValidateField(FieldDatabase& database, std::string_view ansiKey, std::string_view ruleCode,
                   const SetupFileSnapshot* file = nullptr);

// Applies one rule code to row as held, and stores the outcome where it
// changes the row: row then holds what the table holds. Raises as
// ValidateField does, the row untouched.
void ApplyRuleToRow(FieldDatabase& database, FieldRow& row, std::string_view ruleCode,
                    const SetupFileSnapshot* file = nullptr);

// Whether value, the value of row before its rule rewrote it, is the file's
// text changed by the reading; never for a key whose rule puts back a fixed
// value.
bool ChangedByReading(const FieldRow& row, std::string_view ruleCode,
                      const SetupFileSnapshot* file);

}  // namespace pelrax
