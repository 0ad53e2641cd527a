// A damaged table met by a command or a grid edit, mended where it is met:
// its file goes aside with its log and a new, empty table takes its place,
// and the window is handed the one message that says so.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "store/field_database.h"

namespace pelrax {

// The error once a damaged table was dealt with: the message says what
// became of it and what to do. The table is then new and empty, or closed
// where its file could not go aside; either way it holds no rows.
class MendedTableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Opens the table in folder at the start, replacing a damaged one. Returns
// the replacement's message when there was one; raises every other failure.
std::optional<std::string> OpenTableOrMend(FieldDatabase& database,
                                           const std::filesystem::path& folder);

// Runs step. Where it finds the table's file damaged, the table is replaced
// and MendedTableError raised with the replacement's message; an error of the
// replacement itself passes out in its place, as does every other error.
void RunMendingDamage(FieldDatabase& database, const std::function<void()>& step);

}  // namespace pelrax
