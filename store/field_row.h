#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace pelrax {

// The name of the field table, of its database file and of nothing else.
inline constexpr const char* kFieldTableName = "PELRAX_JSON";

enum class Column { LbNr, FeltOK, FeltNavn, FeltInfo, FeltData };

// The widest text each text column keeps; a longer text is cut without error.
inline constexpr std::size_t kFeltNavnWidth = 100;
inline constexpr std::size_t kFeltInfoWidth = 100;
inline constexpr std::size_t kFeltDataWidth = 250;

// One row of the field table. Texts are Windows-1252 bytes; an unset text
// reads as empty and an unset FeltOK as false.
struct FieldRow {
  std::int64_t lbNr = 0;  // 0 until the row is first stored
  std::optional<bool> feltOK;
  std::string feltNavn;
  std::string feltInfo;
  std::string feltData;

  bool Ok() const { return feltOK.value_or(false); }
  friend bool operator==(const FieldRow&, const FieldRow&) = default;
};

}  // namespace pelrax
