#include "commands/value_carrying.h"

#include <optional>
#include <vector>

#include "fields/field_definitions.h"
#include "setupfile/value_read_back.h"
#include "text/ansi_text.h"
#include "text/danish_texts.h"
#include "text/fill_in.h"

namespace pelrax {
namespace {

constexpr char kMask = '*';

bool IsBlankOrControl(char c) {
  return static_cast<unsigned char>(c) <= ' ';
}

// Whether the file loses c inside a value: asked of the writer and the
// reader, with c between two letters, so that no list of characters here
// can disagree with them.
bool LosesInside(std::string_view ansiKey, char c) {
  const std::string probe = std::string("x") + c + "x";
  return ValueReadBack(ansiKey, probe, WrittenBare(ansiKey)) != probe;
}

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
  if (!ansiValue.empty() &&
      (IsBlankOrControl(ansiValue.front()) || IsBlankOrControl(ansiValue.back()))) {
    AddOnce(parts, kLostOuterBlanks);
  }
  const std::size_t longest = LongestValueBytes(ansiKey);
  if (AnsiToUtf8(ansiValue).size() > longest) {
    AddOnce(parts, FillIn(kLostBeyondLength, {std::to_string(longest)}));
  }
  return parts;
}

std::string Joined(const std::vector<std::string>& parts) {
  if (parts.empty()) return kLostSomething;
  std::string joined = parts.front();
  for (std::size_t i = 1; i < parts.size(); ++i) {
    joined += i + 1 == parts.size() ? kLastPartsJoint : kPartsJoint;
    joined += parts[i];
  }
  return joined;
}

// A value as a reason shows it: UTF-8, and one mask character per character
// where it is secret.
std::string Shown(std::string_view ansiValue, bool secret) {
  if (secret) return std::string(ansiValue.size(), kMask);
  return AnsiToUtf8(ansiValue);
}

}  // namespace

bool WrittenBare(std::string_view ansiKey) {
  return FieldHas(ansiKey, kBareNumber);
}

bool SetupFileCarries(std::string_view ansiKey, std::string_view ansiValue) {
  return ValueReadBack(ansiKey, ansiValue, WrittenBare(ansiKey)) == ansiValue;
}

bool ReadingChanges(const SetupFileEntry& entry) {
  return entry.lineCut || entry.fileText != entry.valueAsRead;
}

std::string NotCarriedReason(std::string_view ansiKey, std::string_view ansiValue, bool secret) {
  const std::string readBack = ValueReadBack(ansiKey, ansiValue, WrittenBare(ansiKey)).value_or("");
  return FillIn(kNotCarriedReason,
                {Joined(LostParts(ansiKey, ansiValue)), Shown(readBack, secret)});
}

std::string ChangedByReadingReason(std::string_view ansiKey, const SetupFileEntry& entry,
                                   bool secret) {
  std::vector<std::string> parts = LostParts(ansiKey, entry.fileText);
  if (entry.lineCut) AddOnce(parts, kLostEndOfLongLine);
  return FillIn(kChangedByReadingReason,
                {Shown(entry.fileText, secret), Shown(entry.valueAsRead, secret), Joined(parts)});
}

}  // namespace pelrax
