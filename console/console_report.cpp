/*
 * Turns the finished outcome of a console run into text in several forms: a full text report,
 * JSON, one brief line for each till, and CSV. The functions read the outcome and return strings;
 * they change nothing in it. ReportObject builds the JSON of one till for both JSON reports, so a
 * till has the same form alone and in a list. BriefLine likewise serves as each till's line in
 * TillsTextReport. The text, brief and CSV forms take their failing rows through JudgedRows, while
 * the JSON lists outcome.rows and gives the new values under the changes.
 */
#include "console/console_report.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "console/history_report.h"
#include "text/danish_texts.h"
#include "text/fill_in.h"

namespace pelrax {
namespace {

std::size_t InvalidCount(const std::vector<RowVerdict>& rows) {
  return static_cast<std::size_t>(
      std::count_if(rows.begin(), rows.end(), [](const RowVerdict& row) { return !row.valid; }));
}

// No rows at all would count as all valid, so TextReport calls this only where there are rows.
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

std::string DifferenceLine(const WantedDifference& difference) {
  // For a secret the line names the key alone, with neither the value nor the wanted one.
  if (difference.secret) return FillIn(kConsoleSecretDiffersLine, {difference.key});
  return FillIn(kConsoleDiffersLine, {difference.key, difference.value, difference.wanted});
}

// The first number is the values that differ, the second all that were wanted; TextReport asks for
// this line only where wantedCount is above 0.
std::string WantedSummary(const ConsoleOutcome& outcome) {
  const std::string wanted = std::to_string(outcome.wantedCount);
  if (outcome.differences.empty())
    return FillIn(kConsoleAllAsWantedSummary, {wanted, outcome.file});
  return FillIn(kConsoleWantedSummary,
                {std::to_string(outcome.differences.size()), wanted, outcome.file});
}

// A change line says whether the change is in the file.
const char* ChangeLineText(SetWrite write) {
  // Only kWritten and kTrial have lines of their own. TextReport has already returned for
  // kUnchanged, so from there the last text means kNotWritten.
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
  // Returns a reference into outcome, which must outlive its use.
  return outcome.judgedRows.empty() ? outcome.rows : outcome.judgedRows;
}

nlohmann::ordered_json RowsJson(const std::vector<RowVerdict>& verdicts) {
  // The ordered kind keeps the members in the order they are added; the plain json type would sort
  // them by name.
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
    // A list of pairs that each begin with a string becomes a JSON object. The value of "skrevet"
    // is the same for all changes of a run, since it comes from the run's one write state.
    changes.push_back({{"felt", change.key},
                       {"foer", change.before},
                       {"efter", change.after},
                       {"ok", change.valid},
                       {"aarsag", change.reason},
                       {"skrevet", outcome.write == SetWrite::kWritten}});
  }
  return changes;
}

nlohmann::ordered_json ReportObject(const ConsoleOutcome& outcome) {
  nlohmann::ordered_json report;
  report["kommando"] = outcome.command;
  report["fil"] = outcome.file;
  report["slutkode"] = outcome.exitCode;
  report["felter"] = RowsJson(outcome.rows);
  // Counted over the same rows as "felter" above, so that the number fits the list, also when
  // judgedRows holds other verdicts.
  report["fejlende_felter"] = InvalidCount(outcome.rows);
  report["ukendte_felter"] = outcome.unknownKeys;
  // The member is left out where nothing was wanted; an empty list means that values were wanted
  // and all of them matched.
  if (outcome.wantedCount > 0) {
    nlohmann::ordered_json differences = nlohmann::ordered_json::array();
    for (const WantedDifference& difference : outcome.differences) {
      differences.push_back(
          {{"felt", difference.key}, {"vaerdi", difference.value}, {"oensket", difference.wanted}});
    }
    report["afvigelser"] = std::move(differences);
  }
  if (outcome.command == "saet" || outcome.command == "gendan") {
    report["aendringer"] = ChangesJson(outcome);
    // In a trial this says what a real run would do: a trial that finds a change gives "aendret"
    // true and "skrevet" false.
    report["aendret"] = outcome.contentChanged && outcome.write != SetWrite::kNotWritten;
    report["skrevet"] = outcome.write == SetWrite::kWritten;
    report["proeve"] = outcome.trialOnly;
  }
  // Tested first because restored is dereferenced; a run that restored nothing has no
  // "generation".
  if (outcome.restored) {
    report["generation"] = GenerationJson(outcome.restoredNumber, *outcome.restored);
  }
  report["beskeder"] = outcome.notices;
  report["fejl"] = outcome.errors;
  if (outcome.showUsage) report["brug"] = kConsoleUsageText;
  return report;
}

std::string Dumped(const nlohmann::ordered_json& report) {
  return report.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

// The keys of the rows that fail, and of the values that differ.
std::string FailingKeys(const ConsoleOutcome& outcome) {
  std::string keys;
  for (const RowVerdict& row : JudgedRows(outcome)) {
    if (!row.valid) keys += (keys.empty() ? "" : kKeyListJoint) + row.key;
  }
  return keys;
}

std::string DifferingKeys(const ConsoleOutcome& outcome) {
  std::string keys;
  for (const WantedDifference& difference : outcome.differences) {
    keys += (keys.empty() ? "" : kKeyListJoint) + difference.key;
  }
  return keys;
}

std::string ChangedKeys(const ConsoleOutcome& outcome) {
  std::string keys;
  for (const ValueChange& change : outcome.changes) {
    keys += (keys.empty() ? "" : kKeyListJoint) + change.key;
  }
  return keys;
}

std::string UncutBriefLine(const ConsoleOutcome& outcome) {
  const std::string& file = outcome.file;
  // A run that failed on its file, or that has errors and no rows to judge, is told by its first
  // error. This comes before the lines about rows, or a till with no rows would be reported in
  // order.
  if (outcome.exitCode >= kExitFileFailed || (!outcome.errors.empty() && outcome.rows.empty())) {
    const std::string why = outcome.errors.empty() ? std::string() : outcome.errors.front();
    if (outcome.command == "saet") return FillIn(kConsoleBriefNotWritten, {file, why});
    return FillIn(kConsoleBriefFailed, {file, why});
  }
  if (outcome.command == "saet") {
    switch (outcome.write) {
      case SetWrite::kWritten:
        return FillIn(kConsoleBriefWritten, {file, ChangedKeys(outcome)});
      case SetWrite::kUnchanged:
        return FillIn(kConsoleBriefUnchanged, {file});
      case SetWrite::kTrial:
        // A trial that finds nothing to change gives the same line as a real run that changed
        // nothing.
        if (!outcome.contentChanged) return FillIn(kConsoleBriefUnchanged, {file});
        return FillIn(kConsoleBriefTrial, {file, ChangedKeys(outcome)});
      case SetWrite::kNotWritten:
        break;
    }
    const std::string failing = FailingKeys(outcome);
    // The failing keys say most, so the first error stands in only where no row fails.
    const std::string why =
        failing.empty() && !outcome.errors.empty() ? outcome.errors.front() : failing;
    return FillIn(kConsoleBriefNotWritten, {file, why});
  }
  const std::string differing = DifferingKeys(outcome);
  const std::string failing = FailingKeys(outcome);
  if (differing.empty() && failing.empty()) return FillIn(kConsoleBriefInOrder, {file});
  if (failing.empty()) return FillIn(kConsoleBriefDiffers, {file, differing});
  std::string line = FillIn(kConsoleBriefFails, {file, failing});
  // The second text is filled with an empty file name and loses its first two bytes, so that the
  // file is named once on the line. This needs kConsoleBriefDiffers to begin with the file and a
  // separator of two bytes; a change to that text must keep it so.
  if (!differing.empty()) line += "; " + FillIn(kConsoleBriefDiffers, {"", differing}).substr(2);
  return line;
}

// A field for the spreadsheet: in double quotes where it holds a ";", a
// double quote or a line break, its double quotes doubled.
std::string CsvField(std::string_view text) {
  // For example, a;"b" becomes "a;""b""", while a text with none of these characters goes out as
  // it is.
  if (text.find_first_of(";\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

// The views may point into temporaries, such as the result of OnOneLine, which live until the call
// ends; they must not be kept longer.
void AddCsvRow(std::string& csv, std::initializer_list<std::string_view> fields) {
  bool first = true;
  for (const std::string_view field : fields) {
    if (!first) csv += ';';
    csv += CsvField(field);
    first = false;
  }
  csv += "\r\n";
}

}  // namespace

std::string JsonReport(const ConsoleOutcome& outcome) {
  return Dumped(ReportObject(outcome));
}

std::string BriefLine(const ConsoleOutcome& outcome) {
  std::string line = UncutBriefLine(outcome);
  // The reasons' line breaks, as blanks; cut whole characters.
  std::replace(line.begin(), line.end(), '\n', ' ');
  // The limit counts bytes, not characters.
  if (line.size() <= kBriefLineLength) return line;
  constexpr std::string_view kEllipsis = "…";
  // The ellipsis takes three bytes of the limit. With a limit of 10 the cut starts at byte 7;
  // where an ø fills bytes 6 and 7, byte 7 is a continuation byte, so the cut moves back to 6 and
  // the line ends up 9 bytes long.
  std::size_t cut = kBriefLineLength - kEllipsis.size();
  while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
  return line.substr(0, cut) + std::string(kEllipsis);
}

std::string TillsTextReport(const std::vector<ConsoleOutcome>& tills) {
  std::string text;
  std::size_t inOrder = 0;
  std::size_t differ = 0;
  std::size_t failed = 0;
  for (const ConsoleOutcome& till : tills) {
    text += BriefLine(till) + "\n";
    if (till.exitCode == kExitAllValid) ++inOrder;
    if (till.exitCode == kExitRowInvalid) ++differ;
    // Every code from kExitFileFailed up counts as failed, as it does in TillsJsonReport.
    if (till.exitCode >= kExitFileFailed) ++failed;
  }
  text += FillIn(kConsoleTillsSummary, {std::to_string(tills.size()), std::to_string(inOrder),
                                        std::to_string(differ), std::to_string(failed)}) +
          "\n";
  return text;
}

std::string TillsJsonReport(const std::string& command, const std::vector<ConsoleOutcome>& tills,
                            int exitCode) {
  nlohmann::ordered_json report;
  report["kommando"] = command;
  report["slutkode"] = exitCode;
  nlohmann::ordered_json entries = nlohmann::ordered_json::array();
  // Indexed by exit code, with higher codes brought down to kExitFileFailed. The three places
  // require that kExitFileFailed is at most 2 and that no exit code is negative.
  std::size_t counts[3] = {0, 0, 0};
  for (const ConsoleOutcome& till : tills) {
    entries.push_back(ReportObject(till));
    ++counts[std::min(till.exitCode, kExitFileFailed)];
  }
  report["i_orden"] = counts[kExitAllValid];
  report["afviger"] = counts[kExitRowInvalid];
  report["fejlede"] = counts[kExitFileFailed];
  // Added after the counts, so that a reader meets the totals before the long list.
  report["kasser"] = std::move(entries);
  return Dumped(report);
}

// The file starts with the UTF-8 byte order mark, which tells a spreadsheet how to read the Danish
// letters. A till adds lines only for failing rows, differences and errors, so one in order does
// not appear.
std::string CsvReport(const std::vector<ConsoleOutcome>& tills) {
  // The header is one text with its own separators.
  std::string csv = "\xEF\xBB\xBF" + std::string(kCsvHeader) + "\r\n";
  for (const ConsoleOutcome& till : tills) {
    // Without rows there is nothing to list, so the first error stands for the whole till, with
    // the key and value columns empty.
    if (till.rows.empty() && !till.errors.empty()) {
      AddCsvRow(csv, {till.file, "", "", "", OnOneLine(till.errors.front())});
      continue;
    }
    for (const RowVerdict& row : JudgedRows(till)) {
      if (!row.valid)
        AddCsvRow(csv, {till.file, row.key, row.shownValue, "", OnOneLine(row.reason)});
    }
    for (const WantedDifference& difference : till.differences) {
      AddCsvRow(
          csv, {till.file, difference.key, difference.value, difference.wanted, kCsvDiffersReason});
    }
    // A till that failed after its rows were read gets its last error as a line below them. The
    // test for rows keeps this apart from the case above.
    if (till.exitCode >= kExitFileFailed && !till.errors.empty() && !till.rows.empty()) {
      AddCsvRow(csv, {till.file, "", "", "", OnOneLine(till.errors.back())});
    }
  }
  return csv;
}

std::string TextReport(const ConsoleOutcome& outcome) {
  std::string text;
  // This one line is then the whole report; nothing below is added.
  if (outcome.write == SetWrite::kUnchanged)
    return std::string(kConsoleNothingToChangeMessage) + "\n";
  for (const ValueChange& change : outcome.changes) {
    text += FillIn(ChangeLineText(outcome.write), {change.key, change.before, change.after}) + "\n";
  }
  const std::vector<RowVerdict>& rows = JudgedRows(outcome);
  // Where no row was read there is no summary either, and the errors at the end tell what
  // happened.
  if (!rows.empty()) {
    for (const RowVerdict& row : rows) {
      if (!row.valid) text += FailingRowLine(row) + "\n";
    }
    for (const WantedDifference& difference : outcome.differences) {
      text += DifferenceLine(difference) + "\n";
    }
    text += Summary(rows, outcome.file) + "\n";
    if (outcome.wantedCount > 0) text += WantedSummary(outcome) + "\n";
  }
  if (!outcome.unknownKeys.empty()) {
    std::string keys;
    for (const std::string& key : outcome.unknownKeys) {
      keys += (keys.empty() ? "" : kKeyListJoint) + key;
    }
    text += FillIn(kConsoleUnknownKeysLine, {keys}) + "\n";
  }
  for (const std::string& notice : outcome.notices) text += notice + "\n";
  // A trial's change lines could be taken for a finished write, so this message says whether a
  // real run would write.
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

// TextReport ends with these same lines, except where nothing was to be changed, so printing both
// would show the errors twice.
std::string TextErrors(const ConsoleOutcome& outcome) {
  std::string text;
  for (const std::string& error : outcome.errors) text += error + "\n";
  return text;
}

}  // namespace pelrax
