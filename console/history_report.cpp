/*
 * Turns a HistoryOutcome into text for a person or a JSON object for a script. Both forms walk the
 * entries in the order given and take the wording of a change from DifferenceText. They differ on
 * gaps: the text puts words where information is missing, while the JSON keeps empty strings and
 * null for a script to test.
 */
#include "console/history_report.h"

#include <string_view>

#include "fields/field_definitions.h"
#include "store/store_error.h"
#include "text/ansi_text.h"
#include "text/danish_texts.h"
#include "text/fill_in.h"

namespace pelrax {
namespace {

std::string OrUnknown(const std::string& info) {
  return info.empty() ? std::string(kConsoleHistoryUnknownInfo) : info;
}

std::string HeadLine(const HistoryEntry& entry) {
  const GenerationInfo& info = entry.generation.info;
  return FillIn(kConsoleHistoryLine,
                {std::to_string(entry.number), OrUnknown(info.time), OrUnknown(info.user),
                 OrUnknown(info.machine), OrUnknown(info.program)});
}

// The order of the tests matters: an empty list means "no changes" only once the entry is known to
// be readable and its changes known.
std::string ChangeLines(const HistoryEntry& entry) {
  if (!entry.readable) {
    return FillIn(kConsoleHistoryNotReadLine, {PathText(entry.generation.file.filename())}) + "\n";
  }
  if (!entry.changesKnown) return std::string(kConsoleHistoryChangesUnknownLine) + "\n";
  if (entry.changes.empty()) return std::string(kConsoleHistoryNoChangesLine) + "\n";
  std::string lines;
  for (const SetupDifference& change : entry.changes) {
    lines += FillIn(kConsoleHistoryChangeLine, {DifferenceText(change)}) + "\n";
  }
  return lines;
}

const char* KindWord(SetupDifference::Kind kind) {
  switch (kind) {
    case SetupDifference::Kind::kChanged:
      return "aendret";
    case SetupDifference::Kind::kAdded:
      return "tilfoejet";
    case SetupDifference::Kind::kGone:
      return "fjernet";
  }
  // Reached only by a value outside the enumerators.
  return "";
}

// A change with its values where the kind has them; the password's never,
// so that its value, nor even its length, is in no report.
nlohmann::ordered_json ChangeJson(const SetupDifference& change) {
  nlohmann::ordered_json entry;
  entry["felt"] = AnsiToUtf8(change.key);
  entry["art"] = KindWord(change.kind);
  // A missing side is left out, not written as empty: a change from 5 to 7 has both "foer" and
  // "efter", an added 7 has only "efter", and a removed 5 only "foer". A secret field has neither.
  if (!FieldHas(change.key, kSecret)) {
    if (change.kind != SetupDifference::Kind::kAdded) entry["foer"] = AnsiToUtf8(change.before);
    if (change.kind != SetupDifference::Kind::kGone) entry["efter"] = AnsiToUtf8(change.after);
  }
  entry["tekst"] = DifferenceText(change);
  return entry;
}

nlohmann::ordered_json EntryJson(const HistoryEntry& entry) {
  nlohmann::ordered_json generation =
      GenerationJson(static_cast<std::size_t>(entry.number), entry.generation);
  generation["laeselig"] = entry.readable;
  // null, not an empty list, where the changes are not known.
  nlohmann::ordered_json changes = nullptr;
  if (entry.changesKnown) {
    changes = nlohmann::ordered_json::array();
    for (const SetupDifference& change : entry.changes) changes.push_back(ChangeJson(change));
  }
  generation["aendringer"] = std::move(changes);
  return generation;
}

}  // namespace

// Empty info fields stay empty strings here, unlike in the text report. The ordered type keeps the
// members in the order they are inserted.
nlohmann::ordered_json GenerationJson(std::size_t number, const Generation& generation) {
  nlohmann::ordered_json entry;
  entry["nr"] = number;
  entry["tid"] = generation.info.time;
  entry["bruger"] = generation.info.user;
  entry["maskine"] = generation.info.machine;
  entry["program"] = generation.info.program;
  entry["fil"] = PathText(generation.file);
  return entry;
}

std::string HistoryTextReport(const HistoryOutcome& outcome) {
  std::string text;
  for (const HistoryEntry& entry : outcome.entries)
    text += HeadLine(entry) + "\n" + ChangeLines(entry);
  const std::string kept = std::to_string(kKeptGenerations);
  // The closing line is left out when there are errors: "no history" would be wrong where the
  // history could not be listed. ListHistory returns no entries with an error, so its report is
  // then the error lines alone.
  if (outcome.errors.empty()) {
    text += (outcome.entries.empty()
                 ? FillIn(kConsoleNoHistoryMessage, {outcome.file, outcome.folder, kept})
                 : FillIn(kConsoleHistorySummary,
                          {std::to_string(outcome.entries.size()), outcome.folder, kept})) +
            "\n";
  }
  return text + HistoryTextErrors(outcome);
}

std::string HistoryTextErrors(const HistoryOutcome& outcome) {
  std::string text;
  for (const std::string& error : outcome.errors) text += error + "\n";
  return text;
}

std::string HistoryJsonReport(const HistoryOutcome& outcome) {
  nlohmann::ordered_json report;
  report["kommando"] = "historik";
  report["fil"] = outcome.file;
  report["mappe"] = outcome.folder;
  report["slutkode"] = outcome.exitCode;
  report["beholdes"] = kKeptGenerations;
  nlohmann::ordered_json generations = nlohmann::ordered_json::array();
  for (const HistoryEntry& entry : outcome.entries) generations.push_back(EntryJson(entry));
  report["generationer"] = std::move(generations);
  // Becomes an array in every case, empty when nothing failed.
  report["fejl"] = outcome.errors;
  // The indent of -1 keeps the object on one line, and line breaks inside strings are escaped.
  // Letters beyond ASCII are written as UTF-8, not as escapes. With the replace handler, bytes
  // that are not valid UTF-8 become the replacement character; the default handler would throw and
  // the report would be lost.
  return report.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace pelrax
