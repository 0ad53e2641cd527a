// What the console program prints: lines for a person, or one JSON object
// for a script that gathers the results of many tills.
#pragma once

#include <string>
#include <vector>

#include "console/setup_judgement.h"

namespace pelrax {

// The console's exit codes.
inline constexpr int kExitAllValid = 0;
inline constexpr int kExitRowInvalid = 1;
inline constexpr int kExitFileFailed = 2;
inline constexpr int kExitWrongUse = 3;

// One value that saet changes, shown as the console shows values.
struct ValueChange {
  std::string key;
  std::string before;
  std::string after;
};

struct ConsoleOutcome {
  std::string command;  // "kontroller" or "saet"
  std::string file;     // the setup file's path, UTF-8
  int exitCode = kExitAllValid;
  std::vector<RowVerdict> rows;
  std::vector<ValueChange> changes;  // saet only
  bool written = false;              // saet only
  // What the save says, as the window's message box would.
  std::vector<std::string> notices;
  // Why nothing could be done: the file, or the command line.
  std::vector<std::string> errors;
};

// The lines for a person: what goes to standard output, and the errors,
// which go to standard error.
std::string TextReport(const ConsoleOutcome& outcome);
std::string TextErrors(const ConsoleOutcome& outcome);

// The one JSON object, on one line and a line end.
std::string JsonReport(const ConsoleOutcome& outcome);

}  // namespace pelrax
