// Puts values into a text's numbered places, %1 to %9.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace pelrax {

// Each %n becomes the n-th value, in one pass: a value that itself holds a
// "%2" (a folder's name may) stays as it is. A place without a value stays.
std::string FillIn(std::string_view text, std::initializer_list<std::string_view> values);

}  // namespace pelrax
