// Judges the rows of the field table in memory: each key's rule
// (rules/field_rule.h) applied to the row the key finds, and whether the setup
// file carries the value unchanged (commands/value_carrying.h). The rows come
// from the table and go back to it in one store of their own; nothing here
// touches the table.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/typed_keys.h"
#include "rules/integer_text.h"
#include "setupfile/setup_file_snapshot.h"
#include "store/field_row.h"

namespace pelrax {

// The rule code the field definitions give key, compared exactly and with
// letter case; none for a key they do not hold and for a note row.
std::optional<std::string_view> RuleCodeOf(std::string_view key);

// The order in which the rows' keys are judged. A key's rule goes to the
// first row, in LbNr order, whose key differs from it in letter case at
// most: the row that finding the key in the table gives.
enum class JudgingOrder {
  kTableOrder,  // LbNr order, one key per row: the load
  kKeyOrder,    // the keys in order, letter case ignored, LbNr among equals: the save
};

// What to do at a value that is not an integer where the key's rule needs one.
enum class AtNotAnInteger {
  kStop,  // the rows judged before it keep their outcome; the error is held
  kGoOn,  // the row is left as it is and named, the rows after it judged
};

// What judging the rows came to; the outcome itself is in the rows.
struct RowsJudgement {
  // The rows whose value or mark changed, by their place, in the order judged.
  std::vector<std::size_t> changed;
  // The rows whose value is not an integer, by their place, each untouched.
  std::vector<std::size_t> notIntegers;
  // Where the judgement stopped: the error, and the place of the row whose
  // key was being judged. Under kStop only.
  std::optional<ConversionError> stoppedBy;
  std::size_t stoppedAt = 0;
};

// Judges every row that has a rule, in the order given, and puts each
// outcome in its row. Where file is given, a value that the load took from
// it and that the reading changed fails as well, unless typed holds the key.
RowsJudgement JudgeRows(std::vector<FieldRow>& rows, JudgingOrder order,
                        const SetupFileSnapshot* file, const TypedKeys& typed,
                        AtNotAnInteger atNotAnInteger);

// The rows of JudgeRows' outcome that the table must store.
std::vector<FieldRow> ChangedRows(const std::vector<FieldRow>& rows,
                                  const RowsJudgement& judgement);

// Judges by one rule code the row that key finds in rows (as the orders
// above find it) and puts the outcome in it; a code that is none of the
// rule codes and a key that finds no row change nothing. Returns whether the
// row changed. Raises ConversionError under D0, D1 and D2 for a value that
// is not an integer, the row untouched.
bool JudgeKeyByRule(std::vector<FieldRow>& rows, std::string_view key, std::string_view ruleCode,
                    const SetupFileSnapshot* file = nullptr, const TypedKeys* typed = nullptr);

// The file's entry of the row's key where the row holds the value as the
// load took it from file: the entry's value, or what the key's rule made of
// it, and typed does not hold the key; none otherwise, and never for a key
// whose rule puts back a fixed value.
const SetupFileEntry* LoadedFrom(const FieldRow& row, std::string_view ruleCode,
                                 const SetupFileSnapshot* file, const TypedKeys* typed);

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
