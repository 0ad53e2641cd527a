// The lines of the setup file, in the editor's ANSI text; the writer encodes
// them as UTF-8.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

#include "text/note_key.h"

namespace pelrax {

// The width that PadRight gives the key field, quotes included.
inline constexpr std::uint8_t kKeyFieldWidth = 30;

// The key of the closing line, which no row of the table has: the notes'
// own word.
inline constexpr std::string_view kStampKey = kNoteKeyText;

// The key field, ": ", and the value (bare where it stands as a number, else
// in double quotes), then a comma. Nothing is escaped.
std::string EntryLine(std::string_view key, std::string_view value, bool bare);

// The closing "notat" line with the date and time of writing, formatted
// dd-mm-yyyy, two blanks, then hh, mm and ss joined by timeSeparator.
std::string StampLine(const std::tm& now, std::string_view timeSeparator);

}  // namespace pelrax
