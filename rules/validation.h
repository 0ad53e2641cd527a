#pragma once

#include <string_view>

#include "store/field_store.h"

namespace pelrax {

// Applies the rule of key, if the field definitions give it one, to the row
// the table finds for key (letter case ignored).
void ValidateKey(FieldStore& store, std::string_view ansiKey);

// Applies one rule code to the key's row; a code that is none of the nine
// changes nothing. Raises ConversionError under D0, D1 and D2 for a value
// that is not an integer, before the row is touched.
void ValidateField(FieldStore& store, std::string_view ansiKey, std::string_view ruleCode);

}  // namespace pelrax
