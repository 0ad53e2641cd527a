#include "console/value_assignments.h"

#include <algorithm>
#include <cstddef>
#include <set>
#include <string_view>

#include "commands/grid_edit.h"
#include "console/nearest_keys.h"
#include "console/setup_judgement.h"
#include "fields/field_definitions.h"
#include "store/field_row.h"
#include "text/ansi_text.h"
#include "text/danish_texts.h"
#include "text/fill_in.h"

namespace pelrax {
namespace {

// "a", "b" eller "c".
std::string QuotedList(const std::vector<std::string>& names) {
  std::string list;
  for (std::size_t i = 0; i < names.size(); ++i) {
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
    const std::size_t length =
        std::min(CharacterLength(static_cast<unsigned char>(utf8[at])), utf8.size() - at);
    const std::string_view character = utf8.substr(at, length);
    ++place;
    if (character != "?" && Utf8ToAnsi(character) == "?") {
      return std::make_pair(place, std::string(character));
    }
    at += length;
  }
  return std::nullopt;
}

// The fault of a key, if any.
std::optional<std::string> KeyFault(const std::string& key) {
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
    const std::string shown = FieldHas(key, kSecret) ? "*" : outside->second;
    return FillIn(kConsoleCharacterOutsideSetMessage, {key, std::to_string(outside->first), shown});
  }
  if (ansiValue.size() > kValueWidth) {
    return FillIn(kConsoleValueTooLongMessage,
                  {key, std::to_string(ansiValue.size()), std::to_string(kValueWidth)});
  }
  return std::nullopt;
}

}  // namespace

ReadAssignments ReadValueAssignments(std::span<const std::string> utf8Arguments) {
  ReadAssignments read;
  std::set<std::string> seen;
  std::set<std::string> reportedTwice;
  for (const std::string& argument : utf8Arguments) {
    const std::size_t equals = argument.find('=');
    if (equals == std::string::npos || equals == 0) {
      read.faults.push_back(FillIn(kConsoleNotAnAssignmentMessage, {argument}));
      read.wrongUse = true;
      continue;
    }
    const std::string key = argument.substr(0, equals);
    const std::string utf8Value = argument.substr(equals + 1);
    if (const auto fault = KeyFault(key)) {
      read.faults.push_back(*fault);
      read.wrongUse = true;
      continue;
    }
    if (!seen.insert(key).second) {
      if (reportedTwice.insert(key).second) {
        read.faults.push_back(FillIn(kConsoleKeyTwiceMessage, {key}));
      }
      read.wrongUse = true;
      continue;
    }
    const std::string ansiValue = Utf8ToAnsi(utf8Value);
    if (const auto fault = ValueFault(key, utf8Value, ansiValue)) {
      read.faults.push_back(*fault);
      continue;
    }
    read.assignments.push_back({key, ansiValue});
  }
  return read;
}

}  // namespace pelrax
