// What historik prints about the earlier setups of a till's setup file: a
// block of lines per setup for a person, or one JSON object for a script.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "console/console_report.h"
#include "history/history_listing.h"

namespace pelrax {

struct HistoryOutcome {
  std::string file;    // the setup file's path, UTF-8
  std::string folder;  // its history folder's path, UTF-8
  int exitCode = kExitAllValid;
  std::vector<HistoryEntry> entries;  // newest first
  // Why the history could not be listed.
  std::vector<std::string> errors;
};

// A line for each earlier setup, its changes indented below it, then a line
// that says how many there are and where; errors go to standard error too.
std::string HistoryTextReport(const HistoryOutcome& outcome);
std::string HistoryTextErrors(const HistoryOutcome& outcome);

// The one JSON object, on one line and a line end; the password's values
// are never in it.
std::string HistoryJsonReport(const HistoryOutcome& outcome);

// An earlier setup as the JSON objects name it: its number and what its
// info file says, and its file's path.
nlohmann::ordered_json GenerationJson(std::size_t number, const Generation& generation);

}  // namespace pelrax
