#include "platform/file_replace.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_error.h"
#include "platform/platform.h"

#include "platform/windows_api.h"

#ifndef _WIN32
#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace pelrax::platform {
namespace {

#ifdef _WIN32

// A new file beside the target under a name of its own, removed again unless
// it was renamed over the target.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::filesystem::path& target) {
    for (unsigned attempt = 0;; ++attempt) {
      name_ = target.native() + L"." + std::to_wstring(GetCurrentProcessId()) + L"-" +
              std::to_wstring(GetTickCount64()) + L"-" + std::to_wstring(attempt) + L".tmp";
      handle_ = CreateFileW(name_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
      if (handle_ != INVALID_HANDLE_VALUE) return;
      const DWORD error = GetLastError();
      name_.clear();
      if (error != ERROR_FILE_EXISTS || attempt == 0xFFFF) throw FileError(static_cast<int>(error));
    }
  }
  ~TemporaryFile() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    if (!name_.empty()) DeleteFileW(name_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  NativeFile Handle() const { return handle_; }
  const std::wstring& Name() const { return name_; }

  void SyncAndClose() {
    if (!FlushFileBuffers(handle_)) throw FileError(static_cast<int>(GetLastError()));
    const HANDLE handle = std::exchange(handle_, INVALID_HANDLE_VALUE);
    if (!CloseHandle(handle)) throw FileError(static_cast<int>(GetLastError()));
  }
  // The file now bears the target's name: nothing is left to remove.
  void Keep() { name_.clear(); }

 private:
  std::wstring name_;
  HANDLE handle_ = INVALID_HANDLE_VALUE;
};

#else

class TemporaryFile {
 public:
  explicit TemporaryFile(const std::filesystem::path& target) {
    static constexpr std::string_view kSuffix = ".tmp";
    name_ = target.native() + ".XXXXXX" + std::string(kSuffix);
    // Created readable and writable by its owner only: it holds the password.
    fd_ = ::mkostemps(name_.data(), static_cast<int>(kSuffix.size()), O_CLOEXEC);
    if (fd_ < 0) {
      const int error = errno;
      name_.clear();
      throw FileError(error);
    }
  }
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!name_.empty()) ::unlink(name_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  NativeFile Handle() const { return fd_; }
  const std::string& Name() const { return name_; }

  void SetPermissions(mode_t mode) {
    if (::fchmod(fd_, mode) != 0) throw FileError(errno);
  }
  void SyncAndClose() {
    if (::fsync(fd_) != 0) throw FileError(errno);
    if (::close(std::exchange(fd_, -1)) != 0) throw FileError(errno);
  }
  // The file now bears the target's name: nothing is left to remove.
  void Keep() { name_.clear(); }

 private:
  std::string name_;
  int fd_ = -1;
};

// Makes the rename itself durable.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw FileError(errno);
  const int result = ::fsync(fd);
  const int error = errno;
  ::close(fd);
  // Some file systems cannot sync a folder; they report EINVAL.
  if (result != 0 && error != EINVAL) throw FileError(error);
}

#endif

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The part between "<target>." and ".tmp" of a temporary file's name.
bool IsTemporaryMark(std::string_view mark) {
#ifdef _WIN32
  // Three runs of digits joined by hyphens.
  int runs = 0;
  std::size_t length = 0;
  for (const char c : mark) {
    if (IsDigit(c)) {
      ++length;
    } else if (c == '-' && length > 0) {
      ++runs;
      length = 0;
    } else {
      return false;
    }
  }
  return runs == 2 && length > 0;
#else
  // Six letters or digits, as mkostemps makes them.
  return mark.size() == 6 && std::all_of(mark.begin(), mark.end(), [](char c) {
           return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
         });
#endif
}

// Removes what a killed replace of target left beside it; a file that
// cannot be removed stays, and the replace goes on.
void RemoveLeftoverTemporaryFiles(const std::filesystem::path& target) {
  const std::filesystem::path folder =
      target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
  const auto targetName = target.filename().u8string();
  // Error codes throughout: a folder that cannot be listed leaves its files.
  std::error_code error;
  std::vector<std::filesystem::path> leftovers;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const auto name = entry->path().filename().u8string();
    if (IsTemporaryNameOf({reinterpret_cast<const char*>(targetName.data()), targetName.size()},
                          {reinterpret_cast<const char*>(name.data()), name.size()}) &&
        entry->is_regular_file(error)) {
      leftovers.push_back(entry->path());
    }
  }
  for (const auto& leftover : leftovers) std::filesystem::remove(leftover, error);
}

}  // namespace

bool IsTemporaryNameOf(std::string_view targetName, std::string_view name) {
  constexpr std::string_view kSuffix = ".tmp";
  if (name.size() <= targetName.size() + 1 + kSuffix.size()) return false;
  if (!name.starts_with(targetName) || name[targetName.size()] != '.' || !name.ends_with(kSuffix)) {
    return false;
  }
  const std::size_t start = targetName.size() + 1;
  return IsTemporaryMark(name.substr(start, name.size() - start - kSuffix.size()));
}

#ifdef _WIN32

void WriteAllToFile(NativeFile file, std::string_view bytes) {
  while (!bytes.empty()) {
    constexpr std::size_t kLargestWrite = 1u << 30;
    const DWORD size =
        static_cast<DWORD>(bytes.size() < kLargestWrite ? bytes.size() : kLargestWrite);
    DWORD done = 0;
    if (!WriteFile(file, bytes.data(), size, &done, nullptr)) {
      throw FileError(static_cast<int>(GetLastError()));
    }
    if (done == 0) throw FileError(ERROR_DISK_FULL);
    bytes.remove_prefix(done);
  }
}

void ReplaceFileContent(const std::filesystem::path& path, std::string_view bytes,
                        ContentWriter write) {
  // A missing or read-only file fails as deleting it would.
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) throw FileError(static_cast<int>(GetLastError()));
  if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) throw FileError(ERROR_ACCESS_DENIED);

  RemoveLeftoverTemporaryFiles(path);
  TemporaryFile temporary(path);
  write(temporary.Handle(), bytes);
  temporary.SyncAndClose();
  // ReplaceFileW gives the new file the old one's attributes and access list.
  if (!ReplaceFileW(path.c_str(), temporary.Name().c_str(), nullptr,
                    REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
    throw FileError(static_cast<int>(GetLastError()));
  }
  temporary.Keep();
}

#else

void WriteAllToFile(NativeFile file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t done = ::write(file, bytes.data(), bytes.size());
    if (done < 0) {
      if (errno == EINTR) continue;
      throw FileError(errno);
    }
    if (done == 0) throw FileError(ENOSPC);
    bytes.remove_prefix(static_cast<std::size_t>(done));
  }
}

void ReplaceFileContent(const std::filesystem::path& path, std::string_view bytes,
                        ContentWriter write) {
  // A missing or read-only file fails as deleting it would. A rename would
  // not fail on either, so both are tested first.
  struct stat old {};
  if (::stat(path.c_str(), &old) != 0) throw FileError(errno);
  if (IsMarkedReadOnly(path)) throw FileError(EACCES);

  RemoveLeftoverTemporaryFiles(path);
  TemporaryFile temporary(path);
  write(temporary.Handle(), bytes);
  // The reader program must still be able to read the file.
  temporary.SetPermissions(old.st_mode & 0777);
  temporary.SyncAndClose();
  if (::rename(temporary.Name().c_str(), path.c_str()) != 0) throw FileError(errno);
  temporary.Keep();
  const std::filesystem::path folder = path.parent_path();
  SyncFolder(folder.empty() ? std::filesystem::path(".") : folder);
}

#endif

}  // namespace pelrax::platform
