// The setup file loaded into a field table in memory, as "Indlæs JSON fil"
// loads it, and every row judged as "Gem JSON fil" judges it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "commands/commands.h"
#include "fields/shown_value.h"
#include "store/field_database.h"

namespace pelrax {

// One key's row after the judgement, ready to print: UTF-8, the password's
// value masked.
struct RowVerdict {
  std::string key;
  std::string shownValue;
  bool valid = false;
  // Why the value is not valid, as the grid's tooltip says it, one reason a
  // line; empty when valid.
  std::string reason;
};

// Opens database in memory on folder and runs the load command; state holds
// what the load hands back, the file as read among it. Returns the Danish
// reason when the setup file could not be read (missing, held, cut off),
// nothing when it was.
std::optional<std::string> LoadSetupFileInMemory(FieldDatabase& database,
                                                 const std::filesystem::path& folder,
                                                 CommandState& state);

// Validates every row as the save does, in FeltNavn order, against what the
// setup file held as state knows it, and judges every key's row (note rows
// aside) in LbNr order. A value that is not an integer fails its row; the
// rows after it are judged all the same.
std::vector<RowVerdict> JudgeEveryRow(FieldDatabase& database, const CommandState& state);

}  // namespace pelrax
