// The editor's texts are 8-bit text in the Windows-1252 set ("ANSI text").
// This is the one place that converts between that set, Unicode and UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace pelrax {

// The Unicode code point of one Windows-1252 byte. The five bytes the set
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the
// same code, as the Windows conversion does.
char32_t AnsiToCodePoint(unsigned char byte);

// The Windows-1252 byte of a code point, or '?' when the set lacks it.
char CodePointToAnsi(char32_t codePoint);

// Decodes UTF-8 and narrows it to Windows-1252. Every maximal ill-formed
// subsequence of bytes becomes one '?', as does every character the set lacks.
std::string Utf8ToAnsi(std::string_view utf8);

// Appends Utf8ToAnsi(utf8) to out; spares the reader an allocation per line.
void AppendUtf8AsAnsi(std::string& out, std::string_view utf8);

// The first character of utf8 that Windows-1252 lacks, as UTF-8, or the
// first ill-formed bytes; empty when every character is in the set.
std::string FirstCharacterOutsideWindows1252(std::string_view utf8);

// Widens Windows-1252 text to UTF-8. Lossless: Utf8ToAnsi(AnsiToUtf8(t)) == t.
std::string AnsiToUtf8(std::string_view ansi);

// Appends the UTF-8 form of ansi to out; spares the writer an allocation per line.
void AppendAnsiAsUtf8(std::string& out, std::string_view ansi);

}  // namespace pelrax
