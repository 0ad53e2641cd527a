#include "store/field_database_setup.h"

#include "platform/file_replace.h"
#include "platform/file_system.h"
#include "platform/retry_waits.h"
#include "platform/system_error_text.h"
#include "text/danish_texts.h"
#include "text/fill_in.h"

namespace pelrax {
namespace {

// The store's own files beside the database file: the write-ahead log and
// its index.
std::filesystem::path Beside(const std::filesystem::path& file, const char* ending) {
  return std::filesystem::path(file.native() + std::filesystem::path(ending).native());
}

// What moving the damaged table aside came to.
enum class MoveAside {
  kMoved,         // the table and its log lie aside together
  kNothingMoved,  // both lie where they lay
  kLogAlone,      // the log lies aside, the table where it lay
};

struct MoveAsideResult {
  MoveAside outcome = MoveAside::kMoved;
  std::filesystem::path refused;  // the file that could not be moved
  int error = 0;
};

// A move that another program (a backup, a scan) holds off for a moment is
// tried again, about a second in all.
int MoveWaitingOutBriefLocks(const std::filesystem::path& from, const std::filesystem::path& to,
                             const platform::FileCalls& calls) {
  platform::RetryWaits waits(platform::kLoadLockBudget);
  for (;;) {
    const int error = calls.move(from, to);
    if (error == 0) return 0;
    const auto wait = platform::IsBriefLock(error, from) ? waits.Next() : std::nullopt;
    if (!wait) return error;
    platform::Pause(*wait);
  }
}

// Moves the damaged file and its log aside together. The log goes first: a
// log left behind without its file would be taken into the new, empty table
// (or, beside no table, thrown away with the edits it holds), and a file
// moved without its log loses those edits. Where the file cannot follow, the
// log comes back. The log's index is derived, and goes once both are aside.
MoveAsideResult MoveDamagedFilesAside(const FieldDatabase& database,
                                      const platform::FileCalls& calls) {
  const auto file = platform::LongPathForm(database.FilePath());
  const auto aside = platform::LongPathForm(database.DamagedFilePath());
  const auto log = Beside(file, "-wal");
  const auto asideLog = Beside(aside, "-wal");
  // An older damaged table's log must not look as if it belonged to this
  // file, yet goes only once this file and its log lie aside: until then it
  // waits under a name of its own. A log aside without its table is this
  // file's own, from a move that stopped half-way: the file joins it.
  const bool olderLogAside = platform::FileExists(aside) && platform::FileExists(asideLog);
  const auto olderLog = Beside(asideLog, ".aeldre");
  if (olderLogAside) {
    if (const int error = MoveWaitingOutBriefLocks(asideLog, olderLog, calls); error != 0) {
      return {MoveAside::kNothingMoved, Beside(database.DamagedFilePath(), "-wal"), error};
    }
  }
  const auto putOlderLogBack = [&] {
    if (olderLogAside) MoveWaitingOutBriefLocks(olderLog, asideLog, calls);
  };
  const bool hasLog = platform::FileExists(log);
  if (hasLog) {
    if (const int error = MoveWaitingOutBriefLocks(log, asideLog, calls); error != 0) {
      putOlderLogBack();
      return {MoveAside::kNothingMoved, Beside(database.FilePath(), "-wal"), error};
    }
  }
  if (const int error = MoveWaitingOutBriefLocks(file, aside, calls); error != 0) {
    if (hasLog && MoveWaitingOutBriefLocks(asideLog, log, calls) != 0) {
      return {MoveAside::kLogAlone, database.FilePath(), error};
    }
    putOlderLogBack();
    return {MoveAside::kNothingMoved, database.FilePath(), error};
  }
  if (olderLogAside) platform::RemoveFile(olderLog);
  platform::RemoveFile(Beside(file, "-shm"));
  return {};
}

// SQLite's words from the damage, for whoever supports the till.
std::string LastLineOf(const std::string& message) {
  const auto lineBreak = message.rfind('\n');
  return lineBreak == std::string::npos ? std::string() : message.substr(lineBreak);
}

}  // namespace

void CreateFieldTable(FieldDatabase& database) {
  // One statement at a time, each a no-op where its object already exists.
  // A new LbNr is one above the largest in the table, so a row inserted
  // after deletions still comes last.
  database.Execute(
      "CREATE TABLE IF NOT EXISTS PELRAX_JSON\r\n"
      "(LbNr INTEGER PRIMARY KEY, \r\n"
      "FeltOK BOOLEAN, \r\n"
      "FeltNavn VARCHAR(100), \r\n"
      "FeltInfo VARCHAR(100), \r\n"
      "FeltData VARCHAR(250))\r\n");
  database.Execute(
      "CREATE INDEX IF NOT EXISTS \"LbNrIdx\"\r\n"
      "ON PELRAX_JSON(LbNr)\r\n");
  database.Execute(
      "CREATE INDEX IF NOT EXISTS \"FeltNavn\"\r\n"
      "ON PELRAX_JSON(FeltNavn COLLATE NOCASE)\r\n");
}

void OpenFieldDatabase(FieldDatabase& database, const std::filesystem::path& folder) {
  database.Close();
  database.SetDirectory(folder);
  database.Open();
  CreateFieldTable(database);
}

void OpenFieldDatabaseInMemory(FieldDatabase& database, const std::filesystem::path& folder) {
  database.Close();
  database.SetDirectory(folder);
  database.OpenInMemory();
  CreateFieldTable(database);
}

std::string ReplaceDamagedFieldDatabase(FieldDatabase& database, const StoreError& damage,
                                        std::string_view reloadCommand,
                                        const platform::FileCalls& calls) {
  database.Close();
  const std::string file = PathText(database.FilePath());
  const std::string aside = PathText(database.DamagedFilePath());
  const MoveAsideResult moved = MoveDamagedFilesAside(database, calls);
  const std::string reason = platform::SystemErrorText(moved.error);
  switch (moved.outcome) {
    case MoveAside::kNothingMoved:
      return FillIn(kDamagedTableStaysMessage, {file, aside, PathText(moved.refused), reason}) +
             LastLineOf(damage.what());
    case MoveAside::kLogAlone:
      return FillIn(kDamagedTableLogAloneMessage,
                    {file, aside, PathText(Beside(database.DamagedFilePath(), "-wal")), reason}) +
             LastLineOf(damage.what());
    case MoveAside::kMoved:
      break;
  }
  OpenFieldDatabase(database, database.Directory());
  return FillIn(kDamagedTableReplacedMessage, {file, aside, reloadCommand}) +
         LastLineOf(damage.what());
}

std::optional<std::string> OpenOrReplaceFieldDatabase(FieldDatabase& database,
                                                      const std::filesystem::path& folder,
                                                      std::string_view reloadCommand) {
  try {
    OpenFieldDatabase(database, folder);
    return std::nullopt;
  } catch (const StoreError& error) {
    if (error.Failure() != StoreFailure::kDamaged) throw;
    return ReplaceDamagedFieldDatabase(database, error, reloadCommand);
  }
}

}  // namespace pelrax
