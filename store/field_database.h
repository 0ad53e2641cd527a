// The connection to the field table's database file in the program's folder,
// owned for the life of the program: the one truth about every row. Commands
// and the grid read it and change it through its plain row operations.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/field_row.h"
#include "store/sqlite_handles.h"

namespace pelrax {

class FieldDatabase {
 public:
  FieldDatabase() = default;
  FieldDatabase(const FieldDatabase&) = delete;
  FieldDatabase& operator=(const FieldDatabase&) = delete;

  // The folder that holds the database file; takes effect at the next Open.
  void SetDirectory(std::filesystem::path folder) { directory_ = std::move(folder); }
  const std::filesystem::path& Directory() const { return directory_; }
  // PELRAX_JSON.sqlite: an ending that no other store gives a table's file,
  // so that a PELRAX_JSON.DB of an earlier tool beside it is never opened
  // (Windows does not tell .DB from .db).
  std::filesystem::path FilePath() const;
  // Where a damaged file is moved aside: PELRAX_JSON.sqlite.beskadiget.
  std::filesystem::path DamagedFilePath() const;

  // Opens the database file, creating it (readable by its owner only) if it is
  // missing. Throws StoreError when the folder cannot be written, another
  // program holds the file, or the file is damaged (not a database, cut
  // short, or corrupt inside).
  void Open();
  // Opens a database of its own in memory, with no file anywhere; the
  // folder still names where the setup file lies. For a check or a change
  // from the command line, which must leave the window's table alone.
  void OpenInMemory();
  void Close();
  bool IsOpen() const { return connection_ != nullptr; }

  // Runs one SQL statement that takes no values.
  void Execute(std::string_view sql);
  // A transaction's steps, kept prepared: every command runs them.
  void Begin();
  void Commit();
  void RollBack();

  // Every row in LbNr order.
  std::vector<FieldRow> ReadRows();
  // The row whose whole FeltNavn equals ansiKey, letter case ignored (A to Z
  // only); of several such rows the one with the lowest LbNr.
  std::optional<FieldRow> FindRow(std::string_view ansiKey);
  // Stores a new row and returns the LbNr the table gave it: one above the
  // largest in the table, so a new row always comes last.
  std::int64_t InsertRow(const FieldRow& row);
  // Stores every column of the row with row.sequence; fails when it is gone.
  void UpdateRow(const FieldRow& row);
  void DeleteRow(std::int64_t sequence);
  void DeleteAllRows();

  // The operations on many rows at once, each all or nothing: where one row
  // cannot be stored, the table keeps the rows it held before, so that a
  // command never leaves it half done.
  //
  // Every row goes, and rows come in their order, numbered as InsertRow
  // numbers them.
  void ReplaceAllRows(std::span<const FieldRow> rows);
  // Adds rows in their order, as InsertRow does one.
  void InsertRows(std::span<const FieldRow> rows);
  // Stores every column of each row with its sequence, as UpdateRow does one.
  void UpdateRows(std::span<const FieldRow> rows);

  // Hands the SQL of each statement to watch as the statement starts to run,
  // until Close; an empty watch stops it. For the tests that hold how much a
  // command asks of the table.
  using StatementWatch = std::function<void(std::string_view sql)>;
  void WatchStatements(StatementWatch watch);

 private:
  void RequireOpen() const;
  // Runs change inside a savepoint, which is rolled back where it raises.
  void AllOrNothing(const std::function<void()>& change);
  void RequireIntact();
  sqlite3_stmt* Prepared(Statement& slot, const char* sql);
  // Runs a statement that takes no values and gives no rows, kept prepared.
  void Step(Statement& slot, const char* sql);
  [[noreturn]] void Fail(int code) const;

  std::filesystem::path directory_;
  Connection connection_;
  Statement selectRows_;
  Statement findRow_;
  Statement insertRow_;
  Statement updateRow_;
  Statement deleteRow_;
  Statement deleteAllRows_;
  Statement begin_;
  Statement commit_;
  Statement rollBack_;
  Statement savepoint_;
  Statement rollBackToSavepoint_;
  Statement releaseSavepoint_;
  StatementWatch watch_;
};

}  // namespace pelrax
