#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace pelrax {

// The name of the field table, of its database file and of nothing else.
inline constexpr const char* kFieldTableName = "PELRAX_JSON";
// The database file's ending, and what a damaged one moved aside adds to it.
inline constexpr const char* kFieldTableFileEnding = ".sqlite";
inline constexpr const char* kDamagedFileEnding = ".beskadiget";

// The widest text each text column keeps (FeltNavn, FeltInfo, FeltData); a
// longer text is cut without error.
inline constexpr std::size_t kKeyWidth = 100;
inline constexpr std::size_t kInfoWidth = 100;
inline constexpr std::size_t kValueWidth = 250;

// One row of the field table. Texts are Windows-1252 bytes; an unset text
// reads as empty and an unset mark as false.
struct FieldRow {
  std::int64_t sequence = 0;  // LbNr; 0 until the row is first stored
  std::optional<bool> valid;  // FeltOK, the mark
  std::string key;            // FeltNavn
  std::string info;           // FeltInfo
  std::string value;          // FeltData

  bool IsValid() const { return valid.value_or(false); }
  friend bool operator==(const FieldRow&, const FieldRow&) = default;
};

}  // namespace pelrax
