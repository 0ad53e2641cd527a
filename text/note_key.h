// The word that names the setup file's notes (notat_1, notat_2, ...) and its
// stamp line ("notat"): one spelling for the file, the catalogue, the grid
// and the edits.
#pragma once

#include <string_view>

namespace pelrax {

inline constexpr std::string_view kNoteKeyText = "notat";

}  // namespace pelrax
