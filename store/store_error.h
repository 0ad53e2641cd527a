// A failure of the field table's store, with a Danish message that names the
// file or the folder and says what to do.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pelrax {

// What went wrong, as far as it changes what the user can do about it.
enum class StoreFailure {
  kInUse,              // another program holds the table: perhaps a second start
  kFileNotWritable,    // the table's file or its log is read-only, or the user's rights
                       // on it do not reach
  kFolderNotWritable,  // the program's folder cannot be written
  kFolderMissing,
  kDiskFull,
  kDamaged,  // the table's own file is not a database, or is corrupt
  kClosed,   // the table failed to open at start
  kOther,
};

class StoreError : public std::runtime_error {
 public:
  StoreError(StoreFailure failure, const std::string& message)
      : std::runtime_error(message), failure_(failure) {}
  StoreFailure Failure() const { return failure_; }

 private:
  StoreFailure failure_;
};

// The error for a SQLite result code on the table's file: the Danish text for
// its kind of failure, naming the file that the system refuses (the table's
// file or its log) or the folder, then SQLite's own words on a last line.
StoreError SqliteStoreError(int code, std::string_view sqliteWords,
                            const std::filesystem::path& file);

// A path as UTF-8 text, for messages.
std::string PathText(const std::filesystem::path& path);

}  // namespace pelrax
