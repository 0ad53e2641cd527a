#include "store/field_table.h"

#include "platform/file_system.h"
#include "text/danish_texts.h"
#include "text/fill_in.h"

namespace pelrax {
namespace {

// The store's own files beside the database file: the write-ahead log and
// its index.
std::filesystem::path Beside(const std::filesystem::path& file, const char* ending) {
  return std::filesystem::path(file.native() + std::filesystem::path(ending).native());
}

// Moves the damaged file and its log aside; the log's index is derived and
// goes. A log must not stay: the new, empty file would take its pages in.
int MoveDamagedFilesAside(const FieldDatabase& database) {
  const auto file = platform::LongPathForm(database.FilePath());
  const auto aside = platform::LongPathForm(database.DamagedFilePath());
  // An older damaged log must not look as if it belonged to this file.
  platform::RemoveFile(Beside(aside, "-wal"));
  if (const int error = platform::MoveOver(file, aside); error != 0) return error;
  if (platform::FileExists(Beside(file, "-wal"))) {
    if (const int error = platform::MoveOver(Beside(file, "-wal"), Beside(aside, "-wal"));
        error != 0) {
      return error;
    }
  }
  platform::RemoveFile(Beside(file, "-shm"));
  return 0;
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

void OpenFieldTable(FieldDatabase& database, const std::filesystem::path& folder) {
  database.Close();
  database.SetDirectory(folder);
  database.Open();
  CreateFieldTable(database);
}

void OpenFieldTableInMemory(FieldDatabase& database, const std::filesystem::path& folder) {
  database.Close();
  database.SetDirectory(folder);
  database.OpenInMemory();
  CreateFieldTable(database);
}

std::string ReplaceDamagedTable(FieldDatabase& database, const StoreError& damage) {
  database.Close();
  const std::string file = PathText(database.FilePath());
  const std::string aside = PathText(database.DamagedFilePath());
  if (MoveDamagedFilesAside(database) != 0) {
    return FillIn(kDamagedTableStaysMessage, {file, aside}) + LastLineOf(damage.what());
  }
  OpenFieldTable(database, database.Directory());
  return FillIn(kDamagedTableReplacedMessage, {file, aside, kLoadButtonText}) +
         LastLineOf(damage.what());
}

std::optional<std::string> OpenOrReplaceFieldTable(FieldDatabase& database,
                                                   const std::filesystem::path& folder) {
  try {
    OpenFieldTable(database, folder);
    return std::nullopt;
  } catch (const StoreError& error) {
    if (error.Failure() != StoreFailure::kDamaged) throw;
    return ReplaceDamagedTable(database, error);
  }
}

}  // namespace pelrax
