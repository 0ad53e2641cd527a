/*
 * Builds and recognises the names of the short-lived files beside a target, and deletes leftovers.
 * The clean-up lists the target's folder, tests each name as text against both name forms and
 * removes the matches. Names alone decide, so it must not run while a replace of the same target
 * is under way.
 */
#include "platform/temporary_names.h"

#include <string>

#include "platform/file_system.h"
#include "platform/temporary_file.h"

namespace pelrax::platform {
namespace {

// Must stay equal to the backup's own ending plus what PendingBackupPathOf appends, or leftover
// copies go unrecognised.
constexpr std::string_view kPendingBackupSuffix = ".bak.new";

std::string FileNameOf(const std::filesystem::path& path) {
  const std::u8string name = path.filename().u8string();
  return {name.begin(), name.end()};
}

std::filesystem::path FolderOf(const std::filesystem::path& target) {
  // A bare file name has an empty parent path, which here means the current folder.
  return target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
}

bool IsTemporaryFileNameOf(std::string_view targetName, std::string_view name) {
  constexpr std::string_view kSuffix = ".tmp";
  // Demands a mark of at least one character and keeps the index and subtraction below in range:
  // for "a.ini", "a.ini.tmp" has 9 characters, not more than 10, and is refused.
  if (name.size() <= targetName.size() + 1 + kSuffix.size()) return false;
  if (!name.starts_with(targetName) || name[targetName.size()] != '.' || !name.ends_with(kSuffix)) {
    return false;
  }
  const std::size_t start = targetName.size() + 1;
  return IsTemporaryFileMark(name.substr(start, name.size() - start - kSuffix.size()));
}

bool IsPendingBackupNameOf(std::string_view targetName, std::string_view name) {
  return name.size() == targetName.size() + kPendingBackupSuffix.size() &&
         name.starts_with(targetName) && name.ends_with(kPendingBackupSuffix);
}

}  // namespace

std::filesystem::path PendingBackupPathOf(const std::filesystem::path& backup) {
  std::filesystem::path copy = backup;
  copy += ".new";
  return copy;
}

bool IsTemporaryNameOf(std::string_view targetName, std::string_view name) {
  return IsTemporaryFileNameOf(targetName, name) || IsPendingBackupNameOf(targetName, name);
}

void RemoveLeftoverTemporaryFiles(const std::filesystem::path& target) {
  const std::string targetName = FileNameOf(target);
  const std::filesystem::path folder = FolderOf(target);
  for (const std::string& name : FileNamesIn(folder)) {
    if (IsTemporaryNameOf(targetName, name)) {
      // The backup's copy carries the marks of the setup file it was copied
      // from, read-only or hidden among them.
      RemoveOwnFile(folder / std::filesystem::path(std::u8string(name.begin(), name.end())));
    }
  }
}

}  // namespace pelrax::platform
