// The values that an earlier setup of the history gives the table's rows, as
// a load of that file would give them: what the console's gendan sets and
// the window's "Hent ind" puts into the grid as edits.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/field_row.h"

namespace pelrax {

struct GenerationValues {
  // The rows whose value the generation gives otherwise, each with that
  // value, in the order of rows; none of the note rows.
  std::vector<FieldRow> edits;
  // A value of the generation that cannot be taken: the reading of its file
  // changed it (a file saved as ANSI, say).
  struct Refusal {
    std::string key;     // Windows-1252
    std::string reason;  // Danish, UTF-8
  };
  // One per such key. Where any is, nothing is to be taken, as a save
  // refuses such a value.
  std::vector<Refusal> refusals;
};

// rows as the table holds them, generationBytes the generation's file. A
// key that the generation lacks gets the catalogue's value, as a load does.
GenerationValues ValuesOfGeneration(std::span<const FieldRow> rows,
                                    std::string_view generationBytes);

// The same for a generation's bytes file as the history lists it; none where
// the file cannot be read (gone since, or held by another program).
std::optional<GenerationValues> ValuesOfGenerationFile(std::span<const FieldRow> rows,
                                                       const std::filesystem::path& generationFile);

}  // namespace pelrax
