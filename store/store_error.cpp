#include "store/store_error.h"

#include <sqlite3.h>

#include <system_error>

#include "text/danish_texts.h"
#include "text/fill_in.h"

namespace pelrax {
namespace {

StoreFailure FailureOf(int code, const std::filesystem::path& file) {
  switch (code & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return StoreFailure::kInUse;
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH: {
      // A folder in the table file's place is no matter of the folder's rights.
      std::error_code ignored;
      return std::filesystem::is_directory(file, ignored) ? StoreFailure::kOther
                                                          : StoreFailure::kFolderNotWritable;
    }
    case SQLITE_FULL:
      return StoreFailure::kDiskFull;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return StoreFailure::kDamaged;
    default:
      return StoreFailure::kOther;
  }
}

std::string TextOf(StoreFailure failure, const std::filesystem::path& file) {
  const std::string fileText = PathText(file);
  switch (failure) {
    case StoreFailure::kInUse:
      return FillIn(kTableInUseMessage, {fileText});
    case StoreFailure::kFolderNotWritable:
      return FillIn(kFolderNotWritableMessage, {PathText(file.parent_path())});
    case StoreFailure::kFolderMissing:
      return FillIn(kFolderMissingMessage, {PathText(file.parent_path())});
    case StoreFailure::kDiskFull:
      return FillIn(kDiskFullMessage, {fileText});
    case StoreFailure::kClosed:
      return kTableClosedMessage;
    case StoreFailure::kDamaged:
    case StoreFailure::kOther:
      break;
  }
  return FillIn(kTableFailedMessage, {fileText});
}

}  // namespace

StoreError SqliteStoreError(int code, std::string_view sqliteWords,
                            const std::filesystem::path& file) {
  const StoreFailure failure = FailureOf(code, file);
  // SQLite's words end the message in a closing parenthesis, which the error
  // box leaves without a full stop.
  std::string message = TextOf(failure, file) + "\n(SQLite " + std::to_string(code) + ": " +
                        std::string(sqliteWords) + ")";
  return StoreError(failure, message);
}

std::string PathText(const std::filesystem::path& path) {
  const auto text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace pelrax
