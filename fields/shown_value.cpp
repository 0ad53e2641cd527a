#include "fields/shown_value.h"

#include "fields/field_definitions.h"
#include "text/ansi_text.h"

namespace pelrax {

std::string ShownValue(std::string_view ansiKey, std::string_view ansiValue) {
  return ShownValueOf(ansiValue, FieldHas(ansiKey, kSecret));
}

std::string ShownValueOf(std::string_view ansiValue, bool secret) {
  // One byte is one character in Windows-1252.
  if (secret) return std::string(ansiValue.size(), kSecretMask);
  return AnsiToUtf8(ansiValue);
}

}  // namespace pelrax
