/*
 * Builds the details under the save's questions by comparing lists of setup values.
 * ValuesASaveWrites makes the bytes a save would produce and reads the values back out of them, so
 * the comparison sees what the file would hold and not what the grid holds. The other two
 * functions turn such lists into lines of text.
 */
#include "commands/save_question_details.h"

#include "commands/field_validation.h"
#include "commands/grid_edit.h"
#include "commands/setup_file_values.h"
#include "text/ansi_text.h"
#include "text/danish_texts.h"

namespace pelrax {
namespace {

// A heading and its lines; kNoChangesLine under a heading with none.
void AddList(std::string& text, const char* heading, const std::vector<std::string>& lines) {
  // The first list finds text empty and so gets no blank line above its heading.
  if (!text.empty()) text += "\n\n";
  text += heading;
  if (lines.empty()) {
    text += "\n";
    text += kNoChangesLine;
  }
  for (const std::string& line : lines) text += "\n" + line;
}

std::vector<std::string> LinesOf(const std::vector<SetupDifference>& differences) {
  std::vector<std::string> lines;
  lines.reserve(differences.size());
  for (const SetupDifference& difference : differences) lines.push_back(DifferenceText(difference));
  return lines;
}

}  // namespace

// The rows come by value because the pending edit and the judging change them; the caller's table
// stays as it was.
std::optional<std::vector<SetupValue>> ValuesASaveWrites(std::vector<FieldRow> rows,
                                                         const CommandState& state,
                                                         const SetupFileSnapshot* file) {
  // An empty table writes nothing.
  if (rows.empty()) return std::nullopt;
  // A copy, since the pending key counts as typed for this judging only. The edit goes in before
  // JudgeRows, which must see the new value.
  TypedKeys typed = state.typedKeys;
  if (state.pendingEdit) {
    PutEditInRows(rows, *state.pendingEdit);
    typed.Add(state.pendingEdit->key);
  }
  // The save refuses a value that is not an integer; it is written as it
  // stands nowhere.
  JudgeRows(rows, JudgingOrder::kKeyOrder, file, typed, AtNotAnInteger::kGoOn);
  // The stamp line, the one place the clock shows, is no value.
  return SetupValuesOf(SetupFileBytesOfRows(rows, SystemStampClock()));
}

std::string SaveQuestionDetails(const std::optional<std::vector<SetupValue>>& fileNow,
                                const std::vector<SetupValue>& saved) {
  // This test must come first: below it fileNow is dereferenced.
  if (!fileNow) return kSaveChangesUnknownText;
  const std::vector<std::string> lines = LinesOf(DifferencesBetween(*fileNow, saved));
  if (lines.empty()) return kSaveChangesNoneText;
  std::string text = kSaveChangesHeading;
  for (const std::string& line : lines) text += "\n" + line;
  return text;
}

std::string ChangedFileDetails(const std::vector<SetupValue>& known,
                               const std::vector<SetupValue>& fileNow,
                               const std::vector<SetupValue>& saved) {
  // Both lists start from known. A key with 1 in known, 2 in fileNow and 3 in saved stands in
  // both; with 1 in saved it stands only in the first.
  const std::vector<SetupDifference> elsewhere = DifferencesBetween(known, fileNow);
  const std::vector<SetupDifference> here = DifferencesBetween(known, saved);
  std::vector<std::string> both;
  for (const std::string& key : KeysInBoth(elsewhere, here)) both.push_back(AnsiToUtf8(key));
  std::string text;
  AddList(text, kOtherProgramChangesHeading, LinesOf(elsewhere));
  AddList(text, kTableChangesHeading, LinesOf(here));
  AddList(text, kChangedInBothHeading, both);
  return text;
}

}  // namespace pelrax
