#pragma once

#include <string_view>

#include "store/field_store.h"

namespace pelrax {

// Applies the rule of key, if the rule table has one, to the key's row
// through the lookup cursor, leaving the cursor on that row.
void ValidateKey(FieldStore& store, std::string_view ansiKey);

// Applies one rule code to the key's row; a code that is none of the nine
// changes nothing. Raises ConversionError under D0, D1 and D2 for a value
// that is not an integer, before the row is touched.
void ValidateField(FieldStore& store, std::string_view ansiKey, std::string_view ruleCode);

}  // namespace pelrax
