/*
 * Works out which rows an earlier setup would change: the generation's bytes become a snapshot,
 * each row's key is looked up there and then in the catalogue, and rows whose value differs come
 * back as edited copies. Nothing is stored here. A single refusal empties the edits, so a caller
 * gets either the whole set or the reasons against it.
 */
#include "commands/generation_values.h"

#include <map>

#include "commands/grid_edit.h"
#include "commands/value_carrying.h"
#include "fields/field_definitions.h"
#include "platform/file_system.h"
#include "platform/shared_read_file.h"
#include "setupfile/setup_file_snapshot.h"
#include "store/catalogue.h"
#include "text/letter_case.h"

namespace pelrax {

GenerationValues ValuesOfGeneration(std::span<const FieldRow> rows,
                                    std::string_view generationBytes) {
  const SetupFileSnapshot generation = SnapshotOfBytes(generationBytes);
  std::map<std::string, std::string, std::less<>> catalogueValues;
  for (const FieldRow& row : CatalogueRows()) {
    // Both sides of the lookup are upper-cased, so ASCII letter case does not matter; where two
    // catalogue keys then coincide, the first row's value stays.
    catalogueValues.try_emplace(UpperCasedAscii(row.key), row.value);
  }
  GenerationValues values;
  for (const FieldRow& row : rows) {
    if (IsProtectedNoteKey(row.key)) continue;
    std::string value;
    if (const SetupFileEntry* entry = generation.Find(row.key)) {
      // Tested before the comparison with the row, so a value the reading changed is refused even
      // where it equals the row's.
      if (ReadingChanges(*entry)) {
        values.refusals.push_back(
            {row.key, ChangedByReadingReason(row.key, *entry, FieldHas(row.key, kSecret))});
        continue;
      }
      value = entry->valueAsRead;
    } else if (const auto found = catalogueValues.find(UpperCasedAscii(row.key));
               found != catalogueValues.end()) {
      value = found->second;
    } else {
      continue;
    }
    if (value == row.value) continue;
    // The copy keeps the row's LbNr, by which PutEditInRows finds its place.
    FieldRow edited = row;
    edited.value = std::move(value);
    values.edits.push_back(std::move(edited));
  }
  if (!values.refusals.empty()) values.edits.clear();
  return values;
}

std::optional<GenerationValues> ValuesOfGenerationFile(
    std::span<const FieldRow> rows, const std::filesystem::path& generationFile) {
  const std::optional<std::string> bytes =
      platform::ReadWholeFile(platform::LongPathForm(generationFile));
  if (!bytes) return std::nullopt;
  return ValuesOfGeneration(rows, *bytes);
}

}  // namespace pelrax
