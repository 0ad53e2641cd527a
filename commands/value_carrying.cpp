/*
 * Judges whether a value survives the way through the setup file, and words the reason where it
 * does not. The judgement on a row's value comes from ValueReadBack, the one on a loaded entry
 * from comparing the file's bytes with what the load stored. LostParts is used only for the
 * wording: it tries each character by itself and adds what such a trial cannot show, blanks at the
 * ends and too great a length. Both reasons go through ShownValueOf, so that a secret is masked.
 */
#include "commands/value_carrying.h"

#include <optional>
#include <vector>

#include "fields/field_definitions.h"
#include "fields/shown_value.h"
#include "setupfile/value_read_back.h"
#include "text/ansi_text.h"
#include "text/danish_texts.h"
#include "text/fill_in.h"
#include "text/utf8_check.h"

namespace pelrax {
namespace {

// The cast matters where char is signed: the Windows-1252 byte 0xF8 (ø) would otherwise be -8 and
// pass as a control character.
bool IsBlankOrControl(char c) {
  return static_cast<unsigned char>(c) <= ' ';
}

// Whether the file loses c inside a value: asked of the writer and the
// reader, with c between two letters, so that no list of characters here
// can disagree with them.
bool LosesInside(std::string_view ansiKey, char c) {
  // A comma is tried as "x,x". The letters keep a blank away from the ends, where trimming would
  // hide whether it is lost inside.
  const std::string probe = std::string("x") + c + "x";
  return ValueReadBack(ansiKey, probe, WrittenBare(ansiKey)) != probe;
}

// Null means that the character has no name of its own; LostParts then shows the character itself,
// as UTF-8.
const char* NameOfLost(char c) {
  switch (c) {
    case ',':
      return kLostComma;
    case ':':
      return kLostColon;
    case '"':
      return kLostDoubleQuote;
    case '\n':
    case '\r':
      return kLostLineBreak;
    default:
      return IsBlankOrControl(c) ? kLostControlCharacter : nullptr;
  }
}

void AddOnce(std::vector<std::string>& parts, std::string part) {
  for (const std::string& kept : parts) {
    if (kept == part) return;
  }
  parts.push_back(std::move(part));
}

// What the file loses of ansiValue, each part once, in the order met.
std::vector<std::string> LostParts(std::string_view ansiKey, std::string_view ansiValue) {
  std::vector<std::string> parts;
  for (const char c : ansiValue) {
    if (!LosesInside(ansiKey, c)) continue;
    const char* name = NameOfLost(c);
    AddOnce(parts, name != nullptr ? name : AnsiToUtf8(std::string_view(&c, 1)));
  }
  // The trial above puts each character between letters, so blanks at the ends need this test of
  // their own.
  if (!ansiValue.empty() &&
      (IsBlankOrControl(ansiValue.front()) || IsBlankOrControl(ansiValue.back()))) {
    AddOnce(parts, kLostOuterBlanks);
  }
  // The length counts as UTF-8, not as the Windows-1252 bytes passed in: an ø is one byte in
  // ansiValue but two here.
  const std::size_t longest = LongestValueBytes(ansiKey);
  if (AnsiToUtf8(ansiValue).size() > longest) {
    AddOnce(parts, FillIn(kLostBeyondLength, {std::to_string(longest)}));
  }
  return parts;
}

std::string Joined(const std::vector<std::string>& parts) {
  // A value can fail as a whole though no single part is found; the sentence still needs something
  // to name.
  if (parts.empty()) return kLostSomething;
  std::string joined = parts.front();
  for (std::size_t i = 1; i < parts.size(); ++i) {
    // Of three parts, the second follows kPartsJoint and the third kLastPartsJoint.
    joined += i + 1 == parts.size() ? kLastPartsJoint : kPartsJoint;
    joined += parts[i];
  }
  return joined;
}

}  // namespace

bool WrittenBare(std::string_view ansiKey) {
  return FieldHas(ansiKey, kBareNumber);
}

bool SetupFileCarries(std::string_view ansiKey, std::string_view ansiValue) {
  // ValueReadBack may give none, which equals no value, not even an empty one; such a value is not
  // carried.
  return ValueReadBack(ansiKey, ansiValue, WrittenBare(ansiKey)) == ansiValue;
}

ReadingChange WhatTheReadingChanges(const SetupFileEntry& entry) {
  // A line the raw reading did not find as the reader did: its text as the
  // reader saw it.
  if (!entry.fileBytesSeen) {
    return entry.lineCut || entry.fileText != entry.valueAsRead ? ReadingChange::kCleaned
                                                                : ReadingChange::kNone;
  }
  const std::string_view bytes = entry.fileBytes;
  // The first test that holds gives the one reason shown, so the order counts: bytes that are not
  // UTF-8 and also hold a carriage return give kNotUtf8. The tests for characters further down get
  // only valid UTF-8.
  if (entry.fileBytesCut) return ReadingChange::kCleaned;
  if (!IsUtf8(bytes)) return ReadingChange::kNotUtf8;
  if (bytes.find_first_of("\x1A\r") != std::string_view::npos) {
    return ReadingChange::kControlCharacter;
  }
  if (!FirstCharacterOutsideWindows1252(bytes).empty()) return ReadingChange::kOutsideSet;
  return Utf8ToAnsi(bytes) == entry.valueAsRead ? ReadingChange::kNone : ReadingChange::kCleaned;
}

bool ReadingChanges(const SetupFileEntry& entry) {
  return WhatTheReadingChanges(entry) != ReadingChange::kNone;
}

std::string NotCarriedReason(std::string_view ansiKey, std::string_view ansiValue, bool secret) {
  const std::string readBack = ValueReadBack(ansiKey, ansiValue, WrittenBare(ansiKey)).value_or("");
  return FillIn(kNotCarriedReason,
                {Joined(LostParts(ansiKey, ansiValue)), ShownValueOf(readBack, secret)});
}

std::string ChangedByReadingReason(std::string_view ansiKey, const SetupFileEntry& entry,
                                   bool secret) {
  const std::string asRead = ShownValueOf(entry.valueAsRead, secret);
  switch (WhatTheReadingChanges(entry)) {
    case ReadingChange::kNotUtf8:
      return FillIn(kSavedAsAnsiReason, {asRead});
    case ReadingChange::kOutsideSet: {
      const std::string character = FirstCharacterOutsideWindows1252(entry.fileBytes);
      // A secret shows one mask character here, as the character itself would give away a part of
      // the value.
      return FillIn(kCharacterOutsideSetReason,
                    {secret ? std::string(1, kSecretMask) : character, asRead});
    }
    case ReadingChange::kControlCharacter: {
      // Where the value holds both characters, the end mark is the one named.
      const bool endMark = entry.fileBytes.find('\x1A') != std::string::npos;
      return FillIn(kControlCharacterInFileReason,
                    {endMark ? kEndOfFileMarkName : kCarriageReturnName, asRead});
    }
    case ReadingChange::kNone:
    case ReadingChange::kCleaned:
      break;
  }
  // Only a cleaned entry needs its lost parts listed; the other changes have returned with a
  // sentence of their own.
  std::vector<std::string> parts = LostParts(ansiKey, entry.fileText);
  if (entry.lineCut) AddOnce(parts, kLostEndOfLongLine);
  return FillIn(kChangedByReadingReason,
                {ShownValueOf(entry.fileText, secret), asRead, Joined(parts)});
}

}  // namespace pelrax
