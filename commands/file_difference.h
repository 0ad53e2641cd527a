// Whether a row shows another value than the setup file holds, as this
// program last read or wrote it: the rule behind the grid's navy dot, and
// the words of its tooltip.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "setupfile/setup_file_snapshot.h"
#include "store/field_row.h"

namespace pelrax {

// What the file holds where the row shows shownValue (Windows-1252) and the
// file holds another value or lacks the key, in Danish (UTF-8), the
// password masked; none where the two agree, where nothing is known of the
// file, and for a row of no known key (a note is the catalogue's guidance,
// which the reader passes over).
std::optional<std::string> FileDifference(const FieldRow& row, std::string_view shownValue,
                                          const SetupFileSnapshot* file);

}  // namespace pelrax
