// Everything the program knows about each setup key, one entry per key in the
// order of the file: the catalogue fills the table from it, the rules, the
// writer, the grid's colours and its mask read it. A new key is one entry
// here, plus what the README's "Adding a setup key" lists.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "fields/note_keys.h"
#include "rules/rule_definitions.h"

namespace pelrax {

// A note entry's key is kNoteKeyText (fields/note_keys.h); the fill numbers
// the rows notat_1, notat_2, ...

// What sets a key apart; the traits of one key are or-ed together.
enum FieldTrait : unsigned {
  kPlain = 0,
  // The file holds the value bare, as a number, not in double quotes.
  kBareNumber = 1u << 0,
  // Part of the user's identification: the grid shows the key in navy.
  kIdentification = 1u << 1,
  // Never shown in the clear.
  kSecret = 1u << 2,
  // Marked valid from the start, before any rule has seen it.
  kValidFromStart = 1u << 3,
  // Each till's own (its company, its till, its password): a chain's shared
  // values leave it out.
  kPerTill = 1u << 4,
};

struct FieldDefinition {
  std::string_view key;       // kNoteKeyText for a note entry
  std::string_view noteText;  // the value of a note row
  std::string_view info;
  std::optional<std::string_view> fixedValue;
  std::optional<std::string_view> ruleCode;  // none for a note entry
  unsigned traits = kPlain;

  // The catalogue's note test; see note_keys.h.
  bool IsNote() const { return key == kNoteKeyText; }
  bool Has(FieldTrait trait) const { return (traits & trait) != 0; }
};

// Every entry in file order. Texts are UTF-8; the blanks in them are exact.
std::span<const FieldDefinition> FieldDefinitions();

// The entry of key, compared exactly and with letter case; none for a key the
// table does not hold, the numbered note rows included.
const FieldDefinition* FindField(std::string_view key);

// Whether the entry of key, if any, has trait.
bool FieldHas(std::string_view key, FieldTrait trait);

// Why a value of key that failed its rule is wrong, in Danish (UTF-8): the
// reason of the key's rule. Empty for a note, a key the table does not hold,
// and a key whose rule cannot fail.
std::string FailureReason(std::string_view key);

}  // namespace pelrax
