#include <string>
#include <thread>

#include "platform/file_system.h"
#include "platform/platform.h"
#include "platform/windows_api.h"

namespace pelrax::platform {

std::filesystem::path LongPathForm(const std::filesystem::path& path) {
  const std::wstring& text = path.native();
  if (!path.is_absolute() || text.starts_with(LR"(\\?\)")) return path;
  std::wstring absolute = path.lexically_normal().make_preferred().native();
  if (absolute.starts_with(LR"(\\)")) return LR"(\\?\UNC\)" + absolute.substr(2);
  return LR"(\\?\)" + absolute;
}

int CheckReplaceable(const std::filesystem::path& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return static_cast<int>(GetLastError());
  // DeleteFileW refuses a folder and a read-only file alike.
  if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
    return ERROR_ACCESS_DENIED;
  }
  return 0;
}

bool FileExists(const std::filesystem::path& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

int MoveOver(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return static_cast<int>(GetLastError());
  }
  return 0;
}

int CopyFileTo(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (!CopyFileW(from.c_str(), to.c_str(), FALSE)) return static_cast<int>(GetLastError());
  return 0;
}

bool RemoveFile(const std::filesystem::path& path) {
  return DeleteFileW(path.c_str()) != 0;
}

std::vector<std::string> FileNamesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAW entry{};
  const std::filesystem::path pattern = folder / L"*";
  const HANDLE listing =
      FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr, 0);
  if (listing == INVALID_HANDLE_VALUE) return names;
  do {
    if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) continue;
    const std::u8string name = std::filesystem::path(entry.cFileName).u8string();
    names.emplace_back(name.begin(), name.end());
  } while (FindNextFileW(listing, &entry));
  FindClose(listing);
  return names;
}

bool IsBriefLock(int error, const std::filesystem::path& path) {
  switch (error) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_UNABLE_TO_REMOVE_REPLACED:
      return true;
    case ERROR_ACCESS_DENIED:
      // Also a file being deleted, or opened by a scanner that denies
      // deletion; a file marked read-only stays refused.
      return !IsMarkedReadOnly(path);
    default:
      return false;
  }
}

void Pause(std::chrono::milliseconds wait) {
  std::this_thread::sleep_for(wait);
}

}  // namespace pelrax::platform
