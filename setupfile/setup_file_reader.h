#pragma once

#include "setupfile/notices.h"
#include "store/field_store.h"

namespace pelrax {

inline constexpr const char* kFileNotFoundMessage = "Fil er ikke fundet";
inline constexpr const char* kFileNotLoadedMessage = "JSON filen kunne ikke indlæses. ";

// Takes the values of the setup file in the store's folder into FeltData of
// the rows whose keys its lines name, through the lookup cursor. Reports its
// own failures through notices ("Fil er ikke fundet", "JSON filen kunne ikke
// indlæses. ") and returns; only a failure of the refreshes passes out.
void ReadSetupFile(FieldStore& store, Notices& notices);

}  // namespace pelrax
