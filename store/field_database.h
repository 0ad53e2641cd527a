// The connection to the field table's database file in the program's folder.
#pragma once

#include <cstdint>
#include <filesystem>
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
  std::filesystem::path FilePath() const;

  // Opens the database file, creating it (readable by its owner only) if it is
  // missing. Throws StoreError when the folder cannot be written, the file is
  // not a database or another program holds it locked.
  void Open();
  void Close();
  bool IsOpen() const { return connection_ != nullptr; }

  // Runs one SQL statement that takes no values.
  void Execute(std::string_view sql);

  // Rows in LbNr order.
  std::vector<FieldRow> ReadRows();
  // Stores a new row and returns the LbNr the table gave it.
  std::int64_t InsertRow(const FieldRow& row);
  void UpdateRow(const FieldRow& row);
  void DeleteRow(std::int64_t lbNr);

 private:
  void RequireOpen(std::string_view operation) const;
  sqlite3_stmt* Prepared(Statement& slot, const char* sql);
  [[noreturn]] void Fail(int code, std::string_view operation) const;

  std::filesystem::path directory_;
  Connection connection_;
  Statement selectRows_;
  Statement insertRow_;
  Statement updateRow_;
  Statement deleteRow_;
};

}  // namespace pelrax
