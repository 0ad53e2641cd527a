/*
 * Compares two readings of the setup file key by key, and puts the differences into words. Keys
 * are matched in upper case, so a change of letter case alone is no difference, while each result
 * keeps the spelling it was found with. Values are compared and kept in Windows-1252, and become
 * UTF-8 only in DifferenceText.
 */
#include "history/setup_differences.h"

#include <map>

#include "fields/field_definitions.h"
#include "text/ansi_text.h"
#include "text/danish_texts.h"
#include "text/fill_in.h"
#include "text/letter_case.h"

namespace pelrax {
namespace {

using ValuesByKey = std::map<std::string, const SetupValue*, std::less<>>;

// The map points into values, which must outlive it unchanged. Where a key occurs twice, emplace
// keeps the first.
ValuesByKey ByKey(const std::vector<SetupValue>& values) {
  ValuesByKey byKey;
  for (const SetupValue& value : values) byKey.emplace(UpperCasedAscii(value.key), &value);
  return byKey;
}

std::string Shown(std::string_view ansiValue) {
  return ansiValue.empty() ? std::string(kEmptyValueText) : AnsiToUtf8(ansiValue);
}

}  // namespace

std::vector<SetupDifference> DifferencesBetween(const std::vector<SetupValue>& before,
                                                const std::vector<SetupValue>& after) {
  const ValuesByKey beforeByKey = ByKey(before);
  const ValuesByKey afterByKey = ByKey(after);
  std::vector<SetupDifference> differences;
  // Added and changed keys come first, in the order of after; the second loop then appends the
  // gone ones in the order of before.
  for (const SetupValue& now : after) {
    const auto was = beforeByKey.find(UpperCasedAscii(now.key));
    if (was == beforeByKey.end()) {
      differences.push_back({SetupDifference::Kind::kAdded, now.key, "", now.value});
    } else if (was->second->value != now.value) {
      differences.push_back(
          {SetupDifference::Kind::kChanged, now.key, was->second->value, now.value});
    }
  }
  for (const SetupValue& was : before) {
    if (!afterByKey.contains(UpperCasedAscii(was.key))) {
      differences.push_back({SetupDifference::Kind::kGone, was.key, was.value, ""});
    }
  }
  return differences;
}

std::string DifferenceText(const SetupDifference& difference) {
  const std::string key = AnsiToUtf8(difference.key);
  // For a secret key the messages are filled with the key alone, so neither the old nor the new
  // value gets into the text.
  const bool secret = FieldHas(difference.key, kSecret);
  switch (difference.kind) {
    case SetupDifference::Kind::kChanged:
      return secret ? FillIn(kSecretChangedText, {key})
                    : FillIn(kValueChangedText,
                             {key, Shown(difference.before), Shown(difference.after)});
    case SetupDifference::Kind::kAdded:
      return secret ? FillIn(kSecretAddedText, {key})
                    : FillIn(kKeyAddedText, {key, Shown(difference.after)});
    case SetupDifference::Kind::kGone:
      return secret ? FillIn(kSecretGoneText, {key})
                    : FillIn(kKeyGoneText, {key, Shown(difference.before)});
  }
  // Reached only if kind holds none of the three values above.
  return key;
}

std::vector<std::string> KeysInBoth(const std::vector<SetupDifference>& one,
                                    const std::vector<SetupDifference>& other) {
  std::map<std::string, bool, std::less<>> inOther;
  for (const SetupDifference& difference : other) inOther[UpperCasedAscii(difference.key)] = true;
  std::vector<std::string> keys;
  for (const SetupDifference& difference : one) {
    // The result follows the order and spelling of one, and a key listed twice there appears
    // twice.
    if (inOther.contains(UpperCasedAscii(difference.key))) keys.push_back(difference.key);
  }
  return keys;
}

}  // namespace pelrax
