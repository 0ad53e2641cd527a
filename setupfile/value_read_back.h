// Whether the setup file carries a value unchanged, told by the writer and the
// reader themselves, so that the two can never disagree about it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pelrax {

// What the reader takes back of ansiValue once the writer has written it as
// the entry of ansiKey, bare or in double quotes: the entry line written and
// encoded as the file holds it, then read as the reader reads the file. None
// where the reader passes the line over or finds another key in it.
std::optional<std::string> ValueReadBack(std::string_view ansiKey, std::string_view ansiValue,
                                         bool bare);

// The most bytes of UTF-8 that a value in double quotes can take in the
// entry line of ansiKey before the reader cuts the line.
std::size_t LongestValueBytes(std::string_view ansiKey);

}  // namespace pelrax
