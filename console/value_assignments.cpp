/*
 * Turns FELT=VÆRDI texts into keys with Windows-1252 values, and goes on after a fault so that one
 * run can report many. A values file's bytes go through ValuesFileLines, while command arguments
 * are wrapped with an empty place; both end in the same ReadValueAssignments. There each text is
 * tested in a fixed order: UTF-8, equals sign, key, repetition, value. The first test that fails
 * adds one message at most and drops the text, so later tests can rely on the earlier ones.
 */
#include "console/value_assignments.h"

#include <algorithm>
#include <cstddef>
#include <set>
#include <string_view>

#include "commands/grid_edit.h"
#include "console/nearest_keys.h"
#include "console/setup_judgement.h"
#include "fields/field_definitions.h"
#include "fields/shown_value.h"
#include "setupfile/text_trim.h"
#include "store/field_row.h"
#include "text/ansi_text.h"
#include "text/danish_texts.h"
#include "text/fill_in.h"
#include "text/utf8_check.h"

namespace pelrax {
namespace {

// "a", "b" eller "c".
std::string QuotedList(const std::vector<std::string>& names) {
  std::string list;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // For three names, i = 1 puts ", " before the second and i = 2 the "or" word before the third;
    // a single name gets neither.
    if (i > 0) list += i + 1 == names.size() ? kConsoleOrWord : ", ";
    list += "\"" + names[i] + "\"";
  }
  return list;
}

// The length in bytes of the UTF-8 character that starts with lead; 1 for a
// byte that starts none, which the conversion turns into "?".
std::size_t CharacterLength(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  if (lead >= 0xC2) return 2;
  return 1;
}

// The first character that Windows-1252 lacks: its place (from 1) and the
// character itself; none when every one is in the set.
std::optional<std::pair<std::size_t, std::string>> FirstCharacterOutsideSet(std::string_view utf8) {
  std::size_t place = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    // Capped at the bytes left, so a character cut short at the end cannot carry the position past
    // the text.
    const std::size_t length =
        std::min(CharacterLength(static_cast<unsigned char>(utf8[at])), utf8.size() - at);
    const std::string_view character = utf8.substr(at, length);
    ++place;
    // The conversion answers "?" for a character it lacks, so a "?" that was really typed has to
    // be let through first. Places count characters, not bytes: in "æ漢" the fault is at place 2,
    // though "æ" takes two bytes.
    if (character != "?" && Utf8ToAnsi(character) == "?") {
      return std::make_pair(place, std::string(character));
    }
    at += length;
  }
  return std::nullopt;
}

// The fault of a key, if any.
std::optional<std::string> KeyFault(const std::string& key) {
  // Must come before the lookup: the note entries stand in the table under "notat", so FindField
  // would accept that key, and would call notat_1 unknown.
  if (IsProtectedNoteKey(key)) return FillIn(kConsoleNoteRowMessage, {key});
  if (FindField(key) == nullptr) {
    return FillIn(kConsoleUnknownKeyMessage, {key, QuotedList(NearestKeys(key))});
  }
  return std::nullopt;
}

// The fault of a value, if any; a secret's character is shown as a star.
std::optional<std::string> ValueFault(const std::string& key, const std::string& utf8Value,
                                      const std::string& ansiValue) {
  if (const auto outside = FirstCharacterOutsideSet(utf8Value)) {
    const std::string shown =
        FieldHas(key, kSecret) ? std::string(1, kSecretMask) : outside->second;
    return FillIn(kConsoleCharacterOutsideSetMessage, {key, std::to_string(outside->first), shown});
  }
  // Counted after conversion, where one byte is one character; a value of exactly kValueWidth
  // passes.
  if (ansiValue.size() > kValueWidth) {
    return FillIn(kConsoleValueTooLongMessage,
                  {key, std::to_string(ansiValue.size()), std::to_string(kValueWidth)});
  }
  return std::nullopt;
}

}  // namespace

ReadAssignments ReadValueAssignments(std::span<const AssignmentText> texts) {
  ReadAssignments read;
  std::set<std::string> seen;
  std::set<std::string> reportedTwice;
  for (const AssignmentText& text : texts) {
    const std::string& argument = text.utf8;
    const auto fault = [&read, &text](std::string message) {
      read.faults.push_back(text.where + message);
    };
    if (!IsUtf8(argument)) {
      fault(kConsoleLineNotUtf8Message);
      read.wrongUse = true;
      continue;
    }
    // Only the first equals sign divides, so "commandlineSplit==;" gives the value "=;". An empty
    // value gets past this step, an empty key does not.
    const std::size_t equals = argument.find('=');
    if (equals == std::string::npos || equals == 0) {
      fault(FillIn(kConsoleNotAnAssignmentMessage, {argument}));
      read.wrongUse = true;
      continue;
    }
    const std::string key = argument.substr(0, equals);
    const std::string utf8Value = argument.substr(equals + 1);
    if (const auto keyFault = KeyFault(key)) {
      fault(*keyFault);
      read.wrongUse = true;
      continue;
    }
    // The key is noted before its value is tested, so a second one is a fault even when the first
    // had a bad value.
    if (!seen.insert(key).second) {
      // A key given three times is reported once, at its second place. The first assignment stays
      // in the result if its value passed, so the list alone does not show that the input had
      // faults.
      if (reportedTwice.insert(key).second) fault(FillIn(kConsoleKeyTwiceMessage, {key}));
      read.wrongUse = true;
      continue;
    }
    const std::string ansiValue = Utf8ToAnsi(utf8Value);
    // A bad value leaves wrongUse as it was, unlike the faults above.
    if (const auto valueFault = ValueFault(key, utf8Value, ansiValue)) {
      fault(*valueFault);
      continue;
    }
    read.assignments.push_back({key, ansiValue});
  }
  return read;
}

ReadAssignments ReadValueAssignments(std::span<const std::string> utf8Arguments) {
  std::vector<AssignmentText> texts;
  for (const std::string& argument : utf8Arguments) texts.push_back({argument, ""});
  return ReadValueAssignments(texts);
}

std::vector<AssignmentText> ValuesFileLines(std::string_view bytes, std::string_view fileName) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  std::vector<AssignmentText> lines;
  std::size_t number = 0;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    // A last line without a line end gives npos; the line is then all that is left, and removing
    // it ends the loop.
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    // Counted before blank lines and comments are passed over, so the number matches the line in
    // the file.
    ++number;
    if (line.ends_with('\r')) line.remove_suffix(1);
    line = TrimBlanks(line);
    if (line.empty() || line.front() == '#') continue;
    // Blanks around the equals sign are the file's layout, not the value's.
    std::string text(line);
    if (const std::size_t equals = text.find('='); equals != std::string::npos) {
      text = std::string(TrimBlanks(line.substr(0, equals))) + "=" +
             std::string(TrimBlanks(line.substr(equals + 1)));
    }
    lines.push_back(
        {std::move(text), FillIn(kConsoleFileLineText, {fileName, std::to_string(number)})});
  }
  return lines;
}

}  // namespace pelrax
