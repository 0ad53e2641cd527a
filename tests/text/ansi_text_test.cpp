/*
 * Checks the conversions between the one-byte Windows-1252 set, UTF-8 and code points in both
 * directions. The first three tests run over whole ranges, so a wrong table entry cannot hide. The
 * parameterized cases then feed hand-picked UTF-8, much of it malformed, to the narrowing alone.
 */
#include "text/ansi_text.h"

#include <gtest/gtest.h>

#include <string>

namespace pelrax {
namespace {

// The count-and-character constructor keeps value 0 as a string of one zero byte; building from a
// pointer would give an empty string.
std::string Byte(int value) {
  return std::string(1, static_cast<char>(value));
}

// Every byte widens to UTF-8 and narrows back to itself.
TEST(AnsiText, EveryByteSurvivesWideningAndNarrowing) {
  for (int value = 0; value < 256; ++value) {
    const std::string ansi = Byte(value);
    EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(ansi)), ansi) << "byte " << value;
  }
}

// The whole byte range at once: the table is the same as the Windows one,
// undefined bytes included.
TEST(AnsiText, ByteRangeMatchesWindowsTable) {
  const char32_t expectedHigh[32] = {
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  for (int value = 0; value < 256; ++value) {
    // Only 0x80 to 0x9F need the table: 0x80 takes entry 0, U+20AC, and 0x9F entry 31, U+0178.
    // Elsewhere the byte is its own code point, as 0xE5 is U+00E5.
    const char32_t expected =
        (value >= 0x80 && value < 0xA0) ? expectedHigh[value - 0x80] : static_cast<char32_t>(value);
    EXPECT_EQ(AnsiToCodePoint(static_cast<unsigned char>(value)), expected) << "byte " << value;
    // The cast matters where char is signed: byte 0x80 would otherwise compare as -128 with 128.
    EXPECT_EQ(static_cast<unsigned char>(CodePointToAnsi(expected)), value) << "byte " << value;
  }
}

// Every code point outside the set narrows to '?': exactly 256 code points
// have a byte of their own.
TEST(AnsiText, OnlyTheSetsCodePointsNarrowToTheirByte) {
  int mapped = 0;
  for (char32_t codePoint = 0; codePoint <= 0x10FFFF; ++codePoint) {
    // A result of '?' means "not in the set" except for the question mark itself, which is counted
    // by its code point.
    if (CodePointToAnsi(codePoint) != '?' || codePoint == U'?') ++mapped;
  }
  EXPECT_EQ(mapped, 256);
}

struct Utf8Case {
  const char* name;
  std::string utf8;
  std::string ansi;
};

class Utf8ToAnsiTest : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8ToAnsiTest, Narrows) {
  EXPECT_EQ(Utf8ToAnsi(GetParam().utf8), GetParam().ansi);
}

// A well-formed character outside the set gives one '?', however many bytes it has. In malformed
// input a cut but possible beginning gives one '?' as well: E2 82 before z becomes "?z". Bytes
// that cannot begin or go on a character count singly, so ED A0 80 gives three.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8ToAnsiTest,
    ::testing::Values(Utf8Case{"Ascii", "terminal_id", "terminal_id"},
                      Utf8Case{"DanishLetters", "\xC3\xA6\xC3\xB8\xC3\xA5\xC3\x86\xC3\x98\xC3\x85",
                               "\xE6\xF8\xE5\xC6\xD8\xC5"},
                      Utf8Case{"Euro", "\xE2\x82\xAC", "\x80"},
                      Utf8Case{"LetterOutsideTheSet", "\xC5\x81", "?"},
                      Utf8Case{"CharacterOutsideThePlane", "\xF0\x9F\x98\x80", "?"},
                      Utf8Case{"LoneContinuationByte", "a\x80z", "a?z"},
                      Utf8Case{"LetterCutInTwoAtTheEnd", "ab\xC3", "ab?"},
                      Utf8Case{"ThreeByteCharacterCutAfterTwo", "\xE2\x82z", "?z"},
                      Utf8Case{"Windows1252ByteAlone", "bl\xE5", "bl?"},
                      Utf8Case{"OverlongSlash", "\xC0\xAF", "??"},
                      Utf8Case{"EncodedSurrogate", "\xED\xA0\x80", "???"},
                      Utf8Case{"AboveTheLastCodePoint", "\xF4\x90\x80\x80", "????"},
                      Utf8Case{"ByteNeverInUtf8", "\xFF", "?"},
                      Utf8Case{"UndefinedBytesAsControls",
                               "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D", "\x81\x8D\x8F\x90\x9D"}),
    [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

}  // namespace
}  // namespace pelrax
