// The lines of the setup file, in the editor's ANSI text; the writer encodes
// them as UTF-8.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace pelrax {

// The width that PadRight gives the key field, quotes included.
inline constexpr std::uint8_t kKeyFieldWidth = 30;

// The keys whose values the file holds bare, as numbers, as the field
// definitions mark them; case counts.
bool IsNumericKey(std::string_view key);

// The key field, ": ", and the value (bare for a numeric key, else in double
// quotes), then a comma. Nothing is escaped.
std::string EntryLine(std::string_view key, std::string_view value);

// The closing "notat" line with the date and time of writing, formatted
// dd-mm-yyyy, two blanks, then hh, mm and ss joined by timeSeparator.
std::string StampLine(const std::tm& now, std::string_view timeSeparator);

}  // namespace pelrax
