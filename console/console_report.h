// What the console program prints: lines for a person, or one JSON object
// for a script that gathers the results of many tills.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "console/setup_judgement.h"
#include "history/setup_history.h"

namespace pelrax {

// The console's exit codes.
inline constexpr int kExitAllValid = 0;
inline constexpr int kExitRowInvalid = 1;
inline constexpr int kExitFileFailed = 2;
inline constexpr int kExitWrongUse = 3;

// One value that saet changes, as the till reads it before and after,
// shown as the console shows values.
struct ValueChange {
  std::string key;
  std::string before;
  std::string after;
  // Whether the new value passes its rule, and why not, as the row says.
  bool valid = true;
  std::string reason;
};

// A key whose value is not the one wanted (kontroller --mod, FELT=VÆRDI).
struct WantedDifference {
  std::string key;
  std::string value;   // as the console shows values, masked where secret
  std::string wanted;  // the same
  bool secret = false;
};

// What a saet or gendan did with the setup file.
enum class SetWrite {
  kNotWritten,  // a fault, a failing row or a failure: see the errors
  kWritten,     // the file holds the new values
  kUnchanged,   // the file held them already and is left as it was
  kTrial,       // --proev: every row passes, nothing written
};

struct ConsoleOutcome {
  // "kontroller", "saet", "historik" or "gendan"; empty where none was named
  std::string command;
  std::string file;  // the setup file's path, UTF-8
  int exitCode = kExitAllValid;
  // Every key's row as the file now holds it: after a write, the new
  // values; otherwise the file's own.
  std::vector<RowVerdict> rows;
  // saet: the rows as the run judged them, the new values in them, where
  // they differ from rows (nothing written).
  std::vector<RowVerdict> judgedRows;
  // The keys of the file that the program does not know, UTF-8: a save
  // does not write them.
  std::vector<std::string> unknownKeys;
  std::vector<ValueChange> changes;  // saet and gendan only
  // kontroller with wanted values: how many, and those that differ.
  std::size_t wantedCount = 0;
  std::vector<WantedDifference> differences;
  SetWrite write = SetWrite::kNotWritten;
  bool trialOnly = false;  // saet and gendan --proev
  // gendan: the earlier setup to be made the setup file again, where it was
  // found, and its number as historik shows it.
  std::optional<Generation> restored;
  std::size_t restoredNumber = 0;
  // Whether the file's content (its stamp line aside) changed, or for a
  // trial would change.
  bool contentChanged = false;
  // What the save says: that the file is written, and about its backup.
  std::vector<std::string> notices;
  // Why nothing could be done, each on a line of its own: the file, the
  // command line, a value; for a saet the last says that nothing was written.
  std::vector<std::string> errors;
  // Wrong use: the usage text goes into the report.
  bool showUsage = false;
};

// The lines for a person: what goes to standard output, whose last line
// says what became of the file, and the errors, which go to standard error
// as well.
std::string TextReport(const ConsoleOutcome& outcome);
std::string TextErrors(const ConsoleOutcome& outcome);

// The one JSON object, on one line and a line end.
std::string JsonReport(const ConsoleOutcome& outcome);

// One line for a till, at most kBriefLineLength characters: in order, what
// differs or fails, or why nothing could be done.
inline constexpr std::size_t kBriefLineLength = 2000;
std::string BriefLine(const ConsoleOutcome& outcome);

// Many tills: a line each and a summary, or one JSON object with an entry
// per till; exitCode is the run's.
std::string TillsTextReport(const std::vector<ConsoleOutcome>& tills);
std::string TillsJsonReport(const std::string& command, const std::vector<ConsoleOutcome>& tills,
                            int exitCode);

// One row per till and key that differs or fails, for a spreadsheet: UTF-8
// with a byte-order mark, ";" between fields, CR LF line ends, as a Danish
// Excel opens it.
std::string CsvReport(const std::vector<ConsoleOutcome>& tills);

}  // namespace pelrax
