#include "store/field_database.h"

#include "platform/table_file.h"
#include "store/store_error.h"
#include "text/ansi_text.h"
#include "text/danish_texts.h"
#include "text/fill_in.h"

namespace pelrax {
namespace {

// A text longer than its column's width is cut without error. SQLite takes
// its own copy, so one buffer serves every column.
void BindText(sqlite3_stmt* statement, int index, std::string_view ansi, std::size_t width) {
  thread_local std::string utf8;
  utf8.clear();
  AppendAnsiAsUtf8(utf8, ansi.substr(0, width));
  sqlite3_bind_text(statement, index, utf8.data(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

void BindOk(sqlite3_stmt* statement, int index, const std::optional<bool>& ok) {
  if (ok) {
    sqlite3_bind_int(statement, index, *ok ? 1 : 0);
  } else {
    sqlite3_bind_null(statement, index);
  }
}

void BindColumns(sqlite3_stmt* statement, const FieldRow& row) {
  BindOk(statement, 1, row.valid);
  BindText(statement, 2, row.key, kKeyWidth);
  BindText(statement, 3, row.info, kInfoWidth);
  BindText(statement, 4, row.value, kValueWidth);
}

std::string ColumnText(sqlite3_stmt* statement, int index) {
  const auto* text = sqlite3_column_text(statement, index);
  if (text == nullptr) return {};
  return Utf8ToAnsi({reinterpret_cast<const char*>(text),
                     static_cast<std::size_t>(sqlite3_column_bytes(statement, index))});
}

FieldRow RowAt(sqlite3_stmt* statement) {
  FieldRow row;
  row.sequence = sqlite3_column_int64(statement, 0);
  if (sqlite3_column_type(statement, 1) != SQLITE_NULL) {
    row.valid = sqlite3_column_int(statement, 1) != 0;
  }
  row.key = ColumnText(statement, 2);
  row.info = ColumnText(statement, 3);
  row.value = ColumnText(statement, 4);
  return row;
}

}  // namespace

std::filesystem::path FieldDatabase::FilePath() const {
  return directory_ / (std::string(kFieldTableName) + kFieldTableFileEnding);
}

std::filesystem::path FieldDatabase::DamagedFilePath() const {
  return directory_ / (std::string(kFieldTableName) + kFieldTableFileEnding + kDamagedFileEnding);
}

void FieldDatabase::Open() {
  Close();
  const auto path = FilePath();
  std::error_code ignored;
  if (!std::filesystem::is_directory(directory_, ignored)) {
    throw StoreError(StoreFailure::kFolderMissing,
                     FillIn(kFolderMissingMessage, {PathText(directory_)}));
  }
  // The table holds the till's password: on POSIX the file is its owner's alone.
  platform::CreateTableFile(path);

  sqlite3* raw = nullptr;
  const int code = sqlite3_open_v2(PathText(path).c_str(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Connection connection(raw);
  if (code != SQLITE_OK) {
    throw SqliteStoreError(code, raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(code), path);
  }
  connection_ = std::move(connection);
  try {
    sqlite3_busy_timeout(connection_.get(), 1000);
    sqlite3_extended_result_codes(connection_.get(), 1);
    // One program at a time owns the table: a second one is told at once
    // that it is locked, and no file lock is taken and released per row.
    Execute("PRAGMA locking_mode=EXCLUSIVE");
    // Small pages: a posted row writes three pages (the row and two index
    // entries), so smaller pages mean less to write per post.
    Execute("PRAGMA page_size=1024");
    // Write-ahead log with a sync per commit: a posted row survives the
    // program being killed and a power cut alike, which tills meet; the
    // sync costs a fraction of a millisecond per edit.
    Execute("PRAGMA journal_mode=WAL");
    Execute("PRAGMA synchronous=FULL");
    // The log is copied back into the file (with a sync) once it holds a few
    // thousand small pages rather than after every few loads.
    Execute("PRAGMA wal_autocheckpoint=4000");
    Execute("PRAGMA journal_size_limit=4194304");
    // Sorting and other scratch work stays in memory, never in a folder
    // other than the program's.
    Execute("PRAGMA temp_store=MEMORY");
    // Reads the schema and takes the lock, so that a damaged, foreign or
    // locked file fails here.
    Execute("BEGIN IMMEDIATE");
    Execute("COMMIT");
    // A file cut short, or damaged inside, is found now rather than in the
    // middle of a command. The table is a few pages: this takes no time.
    RequireIntact();
  } catch (...) {
    Close();
    throw;
  }
}

void FieldDatabase::OpenInMemory() {
  Close();
  sqlite3* raw = nullptr;
  const int code =
      sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr);
  Connection connection(raw);
  if (code != SQLITE_OK) {
    throw SqliteStoreError(code, raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(code),
                           FilePath());
  }
  connection_ = std::move(connection);
  sqlite3_extended_result_codes(connection_.get(), 1);
}

void FieldDatabase::Close() {
  watch_ = nullptr;
  selectRows_.reset();
  insertRow_.reset();
  updateRow_.reset();
  deleteRow_.reset();
  deleteAllRows_.reset();
  findRow_.reset();
  begin_.reset();
  commit_.reset();
  rollBack_.reset();
  savepoint_.reset();
  rollBackToSavepoint_.reset();
  releaseSavepoint_.reset();
  connection_.reset();
}

void FieldDatabase::RequireOpen() const {
  if (!IsOpen()) throw StoreError(StoreFailure::kClosed, kTableClosedMessage);
}

void FieldDatabase::RequireIntact() {
  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v2(connection_.get(), "PRAGMA quick_check(1)", -1, &raw, nullptr);
  Statement statement(raw);
  if (code != SQLITE_OK) Fail(code);
  code = sqlite3_step(statement.get());
  if (code != SQLITE_ROW) Fail(code);
  const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
  const std::string words = verdict != nullptr ? verdict : "";
  if (words != "ok") throw SqliteStoreError(SQLITE_CORRUPT, words, FilePath());
}

void FieldDatabase::Fail(int code) const {
  const char* words = connection_ ? sqlite3_errmsg(connection_.get()) : sqlite3_errstr(code);
  throw SqliteStoreError(code, words, FilePath());
}

void FieldDatabase::Execute(std::string_view sql) {
  RequireOpen();
  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &raw,
                                nullptr);
  Statement statement(raw);
  if (code != SQLITE_OK) Fail(code);
  while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
  }
  if (code != SQLITE_DONE) Fail(code);
}

sqlite3_stmt* FieldDatabase::Prepared(Statement& slot, const char* sql) {
  if (!slot) {
    sqlite3_stmt* raw = nullptr;
    const int code =
        sqlite3_prepare_v3(connection_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    slot.reset(raw);
    if (code != SQLITE_OK) Fail(code);
  }
  return slot.get();
}

std::vector<FieldRow> FieldDatabase::ReadRows() {
  RequireOpen();
  StatementUse use(
      Prepared(selectRows_,
               "SELECT LbNr, FeltOK, FeltNavn, FeltInfo, FeltData FROM PELRAX_JSON ORDER BY LbNr"));
  std::vector<FieldRow> rows;
  int code = 0;
  while ((code = sqlite3_step(use.get())) == SQLITE_ROW) rows.push_back(RowAt(use.get()));
  if (code != SQLITE_DONE) Fail(code);
  return rows;
}

std::optional<FieldRow> FieldDatabase::FindRow(std::string_view ansiKey) {
  RequireOpen();
  StatementUse use(Prepared(findRow_,
                            "SELECT LbNr, FeltOK, FeltNavn, FeltInfo, FeltData FROM PELRAX_JSON "
                            "WHERE FeltNavn = ?1 COLLATE NOCASE ORDER BY LbNr LIMIT 1"));
  const std::string utf8 = AnsiToUtf8(ansiKey);
  sqlite3_bind_text(use.get(), 1, utf8.data(), static_cast<int>(utf8.size()), SQLITE_STATIC);
  const int code = sqlite3_step(use.get());
  if (code == SQLITE_ROW) return RowAt(use.get());
  if (code != SQLITE_DONE) Fail(code);
  return std::nullopt;
}

std::int64_t FieldDatabase::InsertRow(const FieldRow& row) {
  RequireOpen();
  StatementUse use(Prepared(
      insertRow_,
      "INSERT INTO PELRAX_JSON (FeltOK, FeltNavn, FeltInfo, FeltData) VALUES (?1, ?2, ?3, ?4)"));
  BindColumns(use.get(), row);
  const int code = sqlite3_step(use.get());
  if (code != SQLITE_DONE) Fail(code);
  return sqlite3_last_insert_rowid(connection_.get());
}

void FieldDatabase::UpdateRow(const FieldRow& row) {
  RequireOpen();
  StatementUse use(Prepared(updateRow_,
                            "UPDATE PELRAX_JSON SET FeltOK = ?1, FeltNavn = ?2, FeltInfo = ?3, "
                            "FeltData = ?4 WHERE LbNr = ?5"));
  BindColumns(use.get(), row);
  sqlite3_bind_int64(use.get(), 5, row.sequence);
  const int code = sqlite3_step(use.get());
  if (code != SQLITE_DONE) Fail(code);
  if (sqlite3_changes(connection_.get()) == 0) {
    throw StoreError(StoreFailure::kOther,
                     FillIn(kRowGoneMessage, {AnsiToUtf8(row.key), PathText(FilePath())}));
  }
}

void FieldDatabase::DeleteRow(std::int64_t sequence) {
  RequireOpen();
  StatementUse use(Prepared(deleteRow_, "DELETE FROM PELRAX_JSON WHERE LbNr = ?1"));
  sqlite3_bind_int64(use.get(), 1, sequence);
  const int code = sqlite3_step(use.get());
  if (code != SQLITE_DONE) Fail(code);
}

void FieldDatabase::DeleteAllRows() {
  RequireOpen();
  StatementUse use(Prepared(deleteAllRows_, "DELETE FROM PELRAX_JSON"));
  const int code = sqlite3_step(use.get());
  if (code != SQLITE_DONE) Fail(code);
}

void FieldDatabase::Step(Statement& slot, const char* sql) {
  StatementUse use(Prepared(slot, sql));
  const int code = sqlite3_step(use.get());
  if (code != SQLITE_DONE) Fail(code);
}

void FieldDatabase::Begin() {
  RequireOpen();
  Step(begin_, "BEGIN");
}

void FieldDatabase::Commit() {
  RequireOpen();
  Step(commit_, "COMMIT");
}

void FieldDatabase::RollBack() {
  RequireOpen();
  Step(rollBack_, "ROLLBACK");
}

void FieldDatabase::AllOrNothing(const std::function<void()>& change) {
  // The statements are kept prepared: a load runs them each time.
  Step(savepoint_, "SAVEPOINT many_rows");
  try {
    change();
  } catch (...) {
    try {
      Step(rollBackToSavepoint_, "ROLLBACK TO many_rows");
      Step(releaseSavepoint_, "RELEASE many_rows");
    } catch (const StoreError&) {
      // The store may have ended the transaction itself.
    }
    throw;
  }
  Step(releaseSavepoint_, "RELEASE many_rows");
}

void FieldDatabase::ReplaceAllRows(std::span<const FieldRow> rows) {
  RequireOpen();
  AllOrNothing([&] {
    DeleteAllRows();
    for (const FieldRow& row : rows) InsertRow(row);
  });
}

void FieldDatabase::InsertRows(std::span<const FieldRow> rows) {
  RequireOpen();
  AllOrNothing([&] {
    for (const FieldRow& row : rows) InsertRow(row);
  });
}

void FieldDatabase::UpdateRows(std::span<const FieldRow> rows) {
  RequireOpen();
  if (rows.empty()) return;
  AllOrNothing([&] {
    for (const FieldRow& row : rows) UpdateRow(row);
  });
}

void FieldDatabase::WatchStatements(StatementWatch watch) {
  RequireOpen();
  watch_ = std::move(watch);
  if (!watch_) {
    sqlite3_trace_v2(connection_.get(), 0, nullptr, nullptr);
    return;
  }
  sqlite3_trace_v2(
      connection_.get(), SQLITE_TRACE_STMT,
      [](unsigned, void* context, void*, void* sql) {
        static_cast<FieldDatabase*>(context)->watch_(static_cast<const char*>(sql));
        return 0;
      },
      this);
}

}  // namespace pelrax
