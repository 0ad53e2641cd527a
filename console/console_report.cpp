#include "console/console_report.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "text/danish_texts.h"
#include "text/fill_in.h"

namespace pelrax {
namespace {

std::size_t InvalidCount(const std::vector<RowVerdict>& rows) {
  return static_cast<std::size_t>(
      std::count_if(rows.begin(), rows.end(), [](const RowVerdict& row) { return !row.valid; }));
}

std::string Summary(const std::vector<RowVerdict>& rows, const std::string& file) {
  const std::size_t invalid = InvalidCount(rows);
  const std::string all = std::to_string(rows.size());
  if (invalid == 0) return FillIn(kConsoleAllValidSummary, {all, file});
  return FillIn(kConsoleSomeInvalidSummary, {std::to_string(invalid), all, file});
}

// The reasons, one a line in the grid's tooltip, on the row's one line.
std::string OnOneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

std::string FailingRowLine(const RowVerdict& row) {
  return FillIn(kConsoleRowFailsLine, {row.key, row.shownValue, OnOneLine(row.reason)});
}

// A change line says whether the change is in the file.
const char* ChangeLineText(SetWrite write) {
  switch (write) {
    case SetWrite::kWritten:
      return kConsoleChangeLine;
    case SetWrite::kTrial:
      return kConsoleTrialChangeLine;
    case SetWrite::kNotWritten:
    case SetWrite::kUnchanged:
      break;
  }
  return kConsoleUnwrittenChangeLine;
}

// The rows that the run judged: with the new values where none were written.
const std::vector<RowVerdict>& JudgedRows(const ConsoleOutcome& outcome) {
  return outcome.judgedRows.empty() ? outcome.rows : outcome.judgedRows;
}

nlohmann::ordered_json RowsJson(const std::vector<RowVerdict>& verdicts) {
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  for (const RowVerdict& row : verdicts) {
    nlohmann::ordered_json entry;
    entry["felt"] = row.key;
    entry["vaerdi"] = row.shownValue;
    entry["ok"] = row.valid;
    entry["aarsag"] = row.reason;
    rows.push_back(std::move(entry));
  }
  return rows;
}

nlohmann::ordered_json ChangesJson(const ConsoleOutcome& outcome) {
  nlohmann::ordered_json changes = nlohmann::ordered_json::array();
  for (const ValueChange& change : outcome.changes) {
    changes.push_back({{"felt", change.key},
                       {"foer", change.before},
                       {"efter", change.after},
                       {"ok", change.valid},
                       {"aarsag", change.reason},
                       {"skrevet", outcome.write == SetWrite::kWritten}});
  }
  return changes;
}

}  // namespace

std::string TextReport(const ConsoleOutcome& outcome) {
  std::string text;
  if (outcome.write == SetWrite::kUnchanged)
    return std::string(kConsoleNothingToChangeMessage) + "\n";
  for (const ValueChange& change : outcome.changes) {
    text += FillIn(ChangeLineText(outcome.write), {change.key, change.before, change.after}) + "\n";
  }
  const std::vector<RowVerdict>& rows = JudgedRows(outcome);
  if (!rows.empty()) {
    for (const RowVerdict& row : rows) {
      if (!row.valid) text += FailingRowLine(row) + "\n";
    }
    text += Summary(rows, outcome.file) + "\n";
  }
  if (!outcome.unknownKeys.empty()) {
    std::string keys;
    for (const std::string& key : outcome.unknownKeys) {
      keys += (keys.empty() ? "" : kKeyListJoint) + key;
    }
    text += FillIn(kConsoleUnknownKeysLine, {keys}) + "\n";
  }
  for (const std::string& notice : outcome.notices) text += notice + "\n";
  if (outcome.write == SetWrite::kTrial) {
    text += std::string(outcome.contentChanged ? kConsoleTrialWouldWriteMessage
                                               : kConsoleTrialNothingToChangeMessage) +
            "\n";
  }
  // The last line says what went wrong and that nothing was written: the
  // line that a deployment tool shows of a run.
  text += TextErrors(outcome);
  return text;
}

std::string TextErrors(const ConsoleOutcome& outcome) {
  std::string text;
  for (const std::string& error : outcome.errors) text += error + "\n";
  return text;
}

std::string JsonReport(const ConsoleOutcome& outcome) {
  nlohmann::ordered_json report;
  report["kommando"] = outcome.command;
  report["fil"] = outcome.file;
  report["slutkode"] = outcome.exitCode;
  report["felter"] = RowsJson(outcome.rows);
  report["fejlende_felter"] = InvalidCount(outcome.rows);
  report["ukendte_felter"] = outcome.unknownKeys;
  if (outcome.command == "saet") {
    report["aendringer"] = ChangesJson(outcome);
    report["aendret"] = outcome.contentChanged && outcome.write != SetWrite::kNotWritten;
    report["skrevet"] = outcome.write == SetWrite::kWritten;
    report["proeve"] = outcome.trialOnly;
  }
  report["beskeder"] = outcome.notices;
  report["fejl"] = outcome.errors;
  if (outcome.showUsage) report["brug"] = kConsoleUsageText;
  return report.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace pelrax
