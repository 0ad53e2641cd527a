/*
 * Composes single lines, without line ends, for entries and for the stamp; both start with
 * KeyField, so their colons line up while the quoted key fits the width.
 */
#include "setupfile/setup_file_layout.h"

#include <array>
#include <cstdio>

#include "setupfile/pad_right.h"
#include "text/danish_texts.h"

namespace pelrax {
namespace {

std::string KeyField(std::string_view key) {
  std::string quoted;
  quoted.reserve(key.size() + 2);
  quoted += '"';
  quoted += key;
  quoted += '"';
  // The quotes go on before the padding, so PadRight's trimming cannot reach blanks inside the
  // key. A key of 3 bytes is 5 with quotes and gets 25 blanks; from 28 bytes on it gets none.
  return PadRight(quoted, ' ', kKeyFieldWidth);
}

std::string TwoDigits(int value) {
  std::array<char, 16> digits{};
  std::snprintf(digits.data(), digits.size(), "%02d", value);
  return digits.data();
}

}  // namespace

std::string EntryLine(std::string_view key, std::string_view value, bool bare) {
  std::string line = KeyField(key);
  line += ": ";
  if (bare) {
    line += value;
  } else {
    line += '"';
    line += value;
    line += '"';
  }
  line += ',';
  return line;
}

// No comma ends this line, unlike EntryLine's, because no entry follows it.
std::string StampLine(const std::tm& now, std::string_view timeSeparator) {
  std::array<char, 16> year{};
  std::snprintf(year.data(), year.size(), "%04d", now.tm_year + 1900);
  std::string line = KeyField(kStampKey);
  line += ": \"";
  line += kStampLineText;
  line += TwoDigits(now.tm_mday) + '-' + TwoDigits(now.tm_mon + 1) + '-' + year.data();
  line += "  ";
  line += TwoDigits(now.tm_hour);
  line += timeSeparator;
  line += TwoDigits(now.tm_min);
  line += timeSeparator;
  line += TwoDigits(now.tm_sec);
  line += '"';
  return line;
}

}  // namespace pelrax
