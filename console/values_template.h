// A till's values as a values file, for a chain to share (kontroller
// --som-skabelon).
#pragma once

#include <string>

#include "store/field_database.h"

namespace pelrax {

// Every key's row of database, as the till holds it: the keys a chain
// shares as FELT=VÆRDI lines, each till's own (kPerTill) as "#" comments to
// fill in, under a header that names file.
std::string ValuesTemplate(FieldDatabase& database, const std::string& file);

}  // namespace pelrax
