#include "store/store_error.h"

#include <sqlite3.h>

#include <optional>
#include <system_error>

#include "platform/file_system.h"
#include "text/danish_texts.h"
#include "text/fill_in.h"

namespace pelrax {
namespace {

// What went wrong, the file or folder that the message names, and whether
// the system named that file as held by another program.
struct Diagnosis {
  StoreFailure failure;
  std::filesystem::path named;
  bool held = false;
};

// The log that SQLite keeps beside the table's file.
std::filesystem::path LogOf(const std::filesystem::path& file) {
  return std::filesystem::path(file.native() + std::filesystem::path("-wal").native());
}

// The table's file or its log, where the system refuses this program one of
// them: held by another program, or read-only. SQLite's code alone does not
// tell the two files, nor either from the folder.
std::optional<Diagnosis> RefusedFile(const std::filesystem::path& file) {
  for (const auto& path : {file, LogOf(file)}) {
    const int error = platform::ReadWriteRefusal(path);
    if (error == 0) continue;
    if (platform::IsHeldError(error)) return Diagnosis{StoreFailure::kInUse, path, true};
    if (platform::IsNoRightsError(error)) return Diagnosis{StoreFailure::kFileNotWritable, path};
  }
  return std::nullopt;
}

Diagnosis DiagnosisOf(int code, const std::filesystem::path& file) {
  switch (code & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return {StoreFailure::kInUse, file};
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_IOERR: {
      if (auto refused = RefusedFile(file)) return *refused;
      // A folder in the table file's place is no matter of the folder's
      // rights; nor is a failed read or write of a file that may be written.
      std::error_code ignored;
      if ((code & 0xFF) == SQLITE_IOERR || std::filesystem::is_directory(file, ignored)) {
        return {StoreFailure::kOther, file};
      }
      return {StoreFailure::kFolderNotWritable, file.parent_path()};
    }
    case SQLITE_FULL:
      return {StoreFailure::kDiskFull, file};
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return {StoreFailure::kDamaged, file};
    default:
      return {StoreFailure::kOther, file};
  }
}

std::string TextOf(const Diagnosis& diagnosis) {
  const std::string named = PathText(diagnosis.named);
  switch (diagnosis.failure) {
    case StoreFailure::kInUse:
      return FillIn(diagnosis.held ? kTableFileHeldMessage : kTableInUseMessage, {named});
    case StoreFailure::kFileNotWritable:
      return FillIn(kFileNotWritableMessage, {named});
    case StoreFailure::kFolderNotWritable:
      return FillIn(kFolderNotWritableMessage, {named});
    case StoreFailure::kFolderMissing:
      return FillIn(kFolderMissingMessage, {named});
    case StoreFailure::kDiskFull:
      return FillIn(kDiskFullMessage, {named});
    case StoreFailure::kClosed:
      return kTableClosedMessage;
    case StoreFailure::kDamaged:
    case StoreFailure::kOther:
      break;
  }
  return FillIn(kTableFailedMessage, {named});
}

}  // namespace

StoreError SqliteStoreError(int code, std::string_view sqliteWords,
                            const std::filesystem::path& file) {
  const Diagnosis diagnosis = DiagnosisOf(code, file);
  // SQLite's words end the message in a closing parenthesis, which the error
  // box leaves without a full stop.
  std::string message = TextOf(diagnosis) + "\n(SQLite " + std::to_string(code) + ": " +
                        std::string(sqliteWords) + ")";
  return StoreError(diagnosis.failure, message);
}

std::string PathText(const std::filesystem::path& path) {
  const auto text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace pelrax
