#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "platform/file_system.h"
#include "platform/windows_api.h"

namespace pelrax::platform {
namespace {

// A name as UTF-8, or none when it holds UTF-16 that does not convert (a
// lone surrogate, which NTFS allows).
std::optional<std::string> Utf8NameOf(const wchar_t* name) {
  const int size =
      WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, name, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return std::nullopt;
  std::string text(static_cast<std::size_t>(size), '\0');
  if (WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, name, -1, text.data(), size, nullptr,
                          nullptr) != size) {
    return std::nullopt;
  }
  text.pop_back();  // the terminating zero
  return text;
}

}  // namespace

std::filesystem::path LongPathForm(const std::filesystem::path& path) {
  const std::wstring& text = path.native();
  if (!path.is_absolute() || text.starts_with(LR"(\\?\)")) return path;
  std::wstring absolute = path.lexically_normal().make_preferred().native();
  if (absolute.starts_with(LR"(\\)")) return LR"(\\?\UNC\)" + absolute.substr(2);
  return LR"(\\?\)" + absolute;
}

std::filesystem::path FileBehindLinks(const std::filesystem::path& path) {
  return path;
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

bool IsMissing(const std::filesystem::path& path) {
  if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) return false;
  return IsNotFoundError(static_cast<int>(GetLastError()));
}

bool IsNotFoundError(int error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

bool IsNoFileError(int error) {
  // ERROR_DIRECTORY: what SharedReadFile reports for a folder in the place.
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_DIRECTORY;
}

bool IsHeldError(int error) {
  return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

bool IsNoRightsError(int error) {
  return error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT;
}

int ReadWriteRefusal(const std::filesystem::path& path) {
  // Where no file is seen, the folder is the matter, not the file.
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return 0;
  }
  // Wine lets a program that runs as root write a file marked read-only.
  if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) return ERROR_ACCESS_DENIED;
  // Sharing everything, so that the store's own handle does not refuse it;
  // another program's handle that does not share writing does.
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return static_cast<int>(GetLastError());
  CloseHandle(file);
  return 0;
}

int MoveOver(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return static_cast<int>(GetLastError());
  }
  return 0;
}

int RenameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    return static_cast<int>(GetLastError());
  }
  return 0;
}

int CopyFileTo(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (!CopyFileW(from.c_str(), to.c_str(), FALSE)) return static_cast<int>(GetLastError());
  return 0;
}

int FlushToDisk(const std::filesystem::path& path) {
  // Flushing needs write access; others may go on using the file meanwhile.
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return static_cast<int>(GetLastError());
  const int error = FlushFileBuffers(file) ? 0 : static_cast<int>(GetLastError());
  CloseHandle(file);
  return error;
}

bool RemoveFile(const std::filesystem::path& path) {
  return DeleteFileW(path.c_str()) != 0;
}

bool RemoveOwnFile(const std::filesystem::path& path) {
  // DeleteFileW refuses a read-only file.
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  return RemoveFile(path);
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
    if (auto name = Utf8NameOf(entry.cFileName)) names.push_back(std::move(*name));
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
      // deletion; a file marked read-only stays refused, and a file that
      // is gone holds no lock.
      return !IsMissing(path) && !IsMarkedReadOnly(path);
    default:
      return false;
  }
}

bool IsRangeLock(int error) {
  return error == ERROR_LOCK_VIOLATION;
}

void Pause(std::chrono::milliseconds wait) {
  std::this_thread::sleep_for(wait);
}

bool IsMarkedReadOnly(const std::filesystem::path& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

}  // namespace pelrax::platform
