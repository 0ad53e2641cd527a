/*
 * Turns a finished ConsoleOutcome into printable text without changing it. The caller picks the
 * JSON object or the plain lines; the plain form is split in two, so that errors can go to a
 * stream of their own. Both forms take the number of failing rows from InvalidCount, so their
 * figures agree.
 */
#include "console/console_report.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "text/danish_texts.h"
#include "text/fill_in.h"

namespace pelrax {
namespace {

std::size_t InvalidCount(const ConsoleOutcome& outcome) {
  return static_cast<std::size_t>(std::count_if(outcome.rows.begin(), outcome.rows.end(),
                                                [](const RowVerdict& row) { return !row.valid; }));
}

std::string Summary(const ConsoleOutcome& outcome) {
  const std::size_t invalid = InvalidCount(outcome);
  const std::string all = std::to_string(outcome.rows.size());
  // With 40 rows of which 3 fail, the second text gets "3", "40" and the file; with no rows at all
  // the first is used, with "0".
  if (invalid == 0) return FillIn(kConsoleAllValidSummary, {all, outcome.file});
  return FillIn(kConsoleSomeInvalidSummary, {std::to_string(invalid), all, outcome.file});
}

// The reasons, one a line in the grid's tooltip, on the row's one line.
std::string OnOneLine(std::string text) {
  // text is a copy, so the row's own reason keeps its line breaks for JsonReport.
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

std::string FailingRowLine(const RowVerdict& row) {
  std::string line = FillIn(kConsoleRowFailsLine, {row.key, row.shownValue, OnOneLine(row.reason)});
  if (!row.error.empty()) line += " (" + row.error + ")";
  return line;
}

}  // namespace

std::string TextReport(const ConsoleOutcome& outcome) {
  // Nothing was read or the command was not understood: the errors say it all.
  if (!outcome.errors.empty() && outcome.rows.empty()) return {};
  std::string text;
  for (const ValueChange& change : outcome.changes) {
    text += FillIn(kConsoleChangeLine, {change.key, change.before, change.after}) + "\n";
  }
  for (const RowVerdict& row : outcome.rows) {
    if (!row.valid) text += FailingRowLine(row) + "\n";
  }
  text += Summary(outcome) + "\n";
  for (const std::string& notice : outcome.notices) text += notice + "\n";
  // Reached when the save refused without an error; where there are errors, TextErrors gives the
  // reason instead.
  if (outcome.command == "saet" && !outcome.written && outcome.errors.empty()) {
    text += std::string(kConsoleNotWrittenMessage) + "\n";
  }
  return text;
}

std::string TextErrors(const ConsoleOutcome& outcome) {
  std::string text;
  for (const std::string& error : outcome.errors) text += error + "\n";
  return text;
}

std::string JsonReport(const ConsoleOutcome& outcome) {
  // The ordered type keeps the keys in the order they are set here; the plain json type would sort
  // them by name.
  nlohmann::ordered_json report;
  report["kommando"] = outcome.command;
  report["fil"] = outcome.file;
  report["slutkode"] = outcome.exitCode;
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  for (const RowVerdict& row : outcome.rows) {
    nlohmann::ordered_json entry;
    entry["felt"] = row.key;
    entry["vaerdi"] = row.shownValue;
    entry["ok"] = row.valid;
    entry["aarsag"] = row.reason;
    // This key is absent, not empty, when the row has no error, so a script must test for it.
    if (!row.error.empty()) entry["fejl"] = row.error;
    rows.push_back(std::move(entry));
  }
  report["felter"] = std::move(rows);
  report["fejlende_felter"] = InvalidCount(outcome);
  if (outcome.command == "saet") {
    nlohmann::ordered_json changes = nlohmann::ordered_json::array();
    for (const ValueChange& change : outcome.changes) {
      changes.push_back({{"felt", change.key}, {"foer", change.before}, {"efter", change.after}});
    }
    report["aendringer"] = std::move(changes);
    report["skrevet"] = outcome.written;
  }
  report["beskeder"] = outcome.notices;
  report["fejl"] = outcome.errors;
  // An indent of -1 keeps the object on one line, since line breaks inside strings are escaped.
  // UTF-8 letters go out as they are, and bytes that are not valid UTF-8 are replaced; the default
  // handler would throw on them and lose the whole report.
  return report.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace pelrax
