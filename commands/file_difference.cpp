/*
 * Compares the value a row shows with the setup file's entry for the same key, and words a
 * difference as a text that also names the save button.
 */
#include "commands/file_difference.h"

#include "fields/field_definitions.h"
#include "fields/shown_value.h"
#include "text/ansi_text.h"
#include "text/danish_texts.h"
#include "text/fill_in.h"

namespace pelrax {

std::optional<std::string> FileDifference(const FieldRow& row, std::string_view shownValue,
                                          const SetupFileSnapshot* file) {
  if (file == nullptr || FindField(row.key) == nullptr) return std::nullopt;
  const SetupFileEntry* inFile = file->Find(row.key);
  if (inFile == nullptr) {
    return FillIn(kNotSavedFileLacksText, {AnsiToUtf8(row.key), kSaveButtonText});
  }
  // The raw values are compared and ShownValue serves only the text, so a changed password is
  // still reported.
  if (inFile->valueAsRead == shownValue) return std::nullopt;
  return FillIn(kNotSavedFileHasText, {ShownValue(row.key, inFile->valueAsRead), kSaveButtonText});
}

}  // namespace pelrax
