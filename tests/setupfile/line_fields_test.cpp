#include "setupfile/line_fields.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace pelrax {
namespace {

// The cleaning as a sequence of five separate steps, one at a time.
std::string TrimmedReference(std::string text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.erase(0, 1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.pop_back();
  return text;
}

std::string CleanedReference(std::string text) {
  text = TrimmedReference(text);
  for (int round = 0; round < 3; ++round) {
    if (const auto quote = text.find('"'); quote != std::string::npos) text.erase(quote, 1);
  }
  if (const auto comma = text.find(','); comma != std::string::npos) text.erase(comma, 1);
  if (const auto colon = text.find(':'); colon != std::string::npos) text.erase(colon, 1);
  return TrimmedReference(text);
}

// The one-pass cleaning gives what the five steps give, one after another,
// on texts made of the characters that the steps act on: short texts dense
// with them, and texts of any length up to a line's width with a few of them
// anywhere, across the words of 64 bytes that the cleaning marks them in.
TEST(CleanFieldTest, GivesWhatTheFiveStepsGive) {
  std::mt19937 random(250);
  const std::string dense =
      "\"\",,::  \t\x01"
      "ab\xE6";
  const std::string sparse = dense + std::string(40, 'x');
  std::uniform_int_distribution<std::size_t> shortLength(0, 40);
  std::uniform_int_distribution<std::size_t> anyLength(0, LineReader::kLineWidth);
  FieldScratch scratch{};
  for (int round = 0; round < 40000; ++round) {
    const bool wide = round % 2 == 1;
    const std::string& alphabet = wide ? sparse : dense;
    std::uniform_int_distribution<std::size_t> letter(0, alphabet.size() - 1);
    std::string text;
    for (std::size_t i = wide ? anyLength(random) : shortLength(random); i > 0; --i) {
      text += alphabet[letter(random)];
    }
    ASSERT_EQ(std::string(CleanField(text, scratch)), CleanedReference(text))
        << "text [" << text << "]";
  }
}

TEST(CleanFieldTest, LongestLineFits) {
  FieldScratch scratch{};
  const std::string text = "\"" + std::string(120, 'a') + "\"" + std::string(127, 'b') + ",";
  EXPECT_EQ(std::string(CleanField(text, scratch)), CleanedReference(text));
}

}  // namespace
}  // namespace pelrax
