#include "text/ansi_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace pelrax {
namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of the set is Latin-1.
constexpr std::array<char16_t, 32> kHighControlsBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// Most characters the set lacks lie above every code point of that block, and
// need no search of it.
constexpr char32_t kHighestOfHighControlsBlock = *std::ranges::max_element(kHighControlsBlock);

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// Decodes one UTF-8 character at text[pos]. Returns the number of bytes
// consumed (at least one) and sets ok to false for an ill-formed sequence, in
// which case the bytes consumed are its maximal subpart.
std::size_t DecodeOne(std::string_view text, std::size_t pos, char32_t& codePoint, bool& ok) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  ok = false;
  if (lead < 0x80) {
    codePoint = lead;
    ok = true;
    return 1;
  }
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    codePoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    codePoint = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    codePoint = lead & 0x07;
    if (lead == 0xF0) low = 0x90;   // no overlong forms
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return 1;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (pos + i >= text.size()) return i;
    const auto byte = static_cast<unsigned char>(text[pos + i]);
    const unsigned char lo = (i == 1) ? low : 0x80;
    const unsigned char hi = (i == 1) ? high : 0xBF;
    if (byte < lo || byte > hi || !IsContinuation(byte)) return i;
    codePoint = (codePoint << 6) | (byte & 0x3F);
  }
  ok = true;
  return length;
}

// How many bytes at the start of text are plain ASCII, the same in both sets.
// Eight bytes are tried at once, as text is mostly plain ASCII.
std::size_t AsciiRunLength(std::string_view text) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  std::size_t length = 0;
  for (; length + sizeof(std::uint64_t) <= text.size(); length += sizeof(std::uint64_t)) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + length, sizeof word);
    if (const std::uint64_t high = word & kHighBits) {
      const int zeros = std::endian::native == std::endian::little ? std::countr_zero(high)
                                                                   : std::countl_zero(high);
      return length + static_cast<std::size_t>(zeros) / 8;
    }
  }
  while (length < text.size() && static_cast<unsigned char>(text[length]) < 0x80) ++length;
  return length;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
  if (codePoint < 0x80) {
    out.push_back(static_cast<char>(codePoint));
  } else if (codePoint < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else {
    // Every code point of the set lies in the Basic Multilingual Plane.
    out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  }
}

}  // namespace

char32_t AnsiToCodePoint(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHighControlsBlock[byte - 0x80];
  return byte;
}

char CodePointToAnsi(char32_t codePoint) {
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
    return static_cast<char>(codePoint);
  }
  if (codePoint > kHighestOfHighControlsBlock) return '?';
  for (std::size_t i = 0; i < kHighControlsBlock.size(); ++i) {
    if (kHighControlsBlock[i] == codePoint) return static_cast<char>(0x80 + i);
  }
  return '?';
}

void AppendUtf8AsAnsi(std::string& out, std::string_view utf8) {
  // Narrowing never lengthens the text: out gets room for every byte of utf8
  // and is cut to what was written, so that no character costs a call.
  const std::size_t start = out.size();
  out.resize(start + utf8.size());
  char* const first = out.data();
  char* next = first + start;
  while (!utf8.empty()) {
    if (static_cast<unsigned char>(utf8.front()) < 0x80) {
      // The common case: a run of plain ASCII passes as it is, in one piece.
      const std::size_t ascii = AsciiRunLength(utf8);
      std::memcpy(next, utf8.data(), ascii);
      next += ascii;
      utf8.remove_prefix(ascii);
      continue;
    }
    char32_t codePoint = 0;
    bool ok = false;
    const std::size_t length = DecodeOne(utf8, 0, codePoint, ok);
    *next++ = ok ? CodePointToAnsi(codePoint) : '?';
    utf8.remove_prefix(length);
  }
  out.resize(static_cast<std::size_t>(next - first));
}

std::string Utf8ToAnsi(std::string_view utf8) {
  std::string out;
  AppendUtf8AsAnsi(out, utf8);
  return out;
}

std::string FirstCharacterOutsideWindows1252(std::string_view utf8) {
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    pos += AsciiRunLength(utf8.substr(pos));
    if (pos >= utf8.size()) break;
    char32_t codePoint = 0;
    bool ok = false;
    const std::size_t length = DecodeOne(utf8, pos, codePoint, ok);
    if (!ok || CodePointToAnsi(codePoint) == '?') return std::string(utf8.substr(pos, length));
    pos += length;
  }
  return {};
}

void AppendAnsiAsUtf8(std::string& out, std::string_view ansi) {
  while (!ansi.empty()) {
    const std::size_t ascii = AsciiRunLength(ansi);
    out.append(ansi.substr(0, ascii));
    ansi.remove_prefix(ascii);
    if (ansi.empty()) break;
    AppendUtf8(out, AnsiToCodePoint(static_cast<unsigned char>(ansi.front())));
    ansi.remove_prefix(1);
  }
}

std::string AnsiToUtf8(std::string_view ansi) {
  std::string out;
  out.reserve(ansi.size() + ansi.size() / 4);
  AppendAnsiAsUtf8(out, ansi);
  return out;
}

}  // namespace pelrax
