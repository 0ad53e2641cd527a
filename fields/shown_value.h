// How a value shows to a person: in the grid, its tooltips, the reasons, the
// console's lines. UTF-8, and a secret key's (the password) as one mask
// character per character, never in the clear.
#pragma once

#include <string>
#include <string_view>

namespace pelrax {

inline constexpr char kSecretMask = '*';

// The value of ansiKey as shown, masked where the key has the secret trait.
std::string ShownValue(std::string_view ansiKey, std::string_view ansiValue);

// The value as shown, masked where secret.
std::string ShownValueOf(std::string_view ansiValue, bool secret);

}  // namespace pelrax
