#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <thread>

#include "platform/file_system.h"

namespace pelrax::platform {
namespace {

// Makes a rename in folder last.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  // Some file systems cannot sync a folder; the rename stands anyway.
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::filesystem::path LongPathForm(const std::filesystem::path& path) {
  return path;
}

std::filesystem::path FileBehindLinks(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_symlink(path, error)) return path;
  std::filesystem::path file = std::filesystem::canonical(path, error);
  return error ? path : file;
}

int CheckReplaceable(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return errno;
  if (S_ISDIR(info.st_mode)) return EISDIR;
  if (IsMarkedReadOnly(path)) return EACCES;
  return 0;
}

bool FileExists(const std::filesystem::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool IsMissing(const std::filesystem::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) != 0 && IsNotFoundError(errno);
}

bool IsNotFoundError(int error) {
  return error == ENOENT || error == ENOTDIR;
}

bool IsNoFileError(int error) {
  return error == ENOENT || error == ENOTDIR || error == EISDIR;
}

bool IsHeldError(int) {
  return false;
}

bool IsNoRightsError(int error) {
  return error == EACCES || error == EPERM || error == EROFS;
}

int ReadWriteRefusal(const std::filesystem::path& path) {
  // A folder that cannot be searched refuses every path in it: that is the
  // folder's matter, not the file's.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return 0;
  // With the effective user's rights, as an open would have them; the
  // kernel also refuses a file marked immutable, or on a read-only disk.
  if (::faccessat(AT_FDCWD, path.c_str(), R_OK | W_OK, AT_EACCESS) == 0) return 0;
  return errno;
}

int MoveOver(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return errno;
  SyncFolder(to.parent_path());
  return 0;
}

int RenameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int CopyFileTo(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code error;
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
  return error.value();
}

int FlushToDisk(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int error = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return error;
}

bool RemoveFile(const std::filesystem::path& path) {
  return ::unlink(path.c_str()) == 0;
}

bool RemoveOwnFile(const std::filesystem::path& path) {
  // A file's own mode does not keep it from being removed here.
  return RemoveFile(path);
}

std::vector<std::string> FileNamesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
  if (!listing) return names;
  while (const dirent* entry = ::readdir(listing.get())) names.emplace_back(entry->d_name);
  return names;
}

bool IsBriefLock(int, const std::filesystem::path&) {
  return false;
}

bool IsRangeLock(int) {
  return false;
}

void Pause(std::chrono::milliseconds wait) {
  std::this_thread::sleep_for(wait);
}

bool IsMarkedReadOnly(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return false;
  return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace pelrax::platform
