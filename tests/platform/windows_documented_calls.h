// The copy and the rename of a replace as Windows documents them where Wine
// is kinder: CopyFileW refuses to copy over a file marked hidden or
// read-only, and MoveFileExW refuses to replace a read-only file, each with
// ERROR_ACCESS_DENIED; Wine does both.
#pragma once

#include <filesystem>

#include "platform/file_replace.h"
#include "platform/file_system.h"
#include "platform/windows_api.h"

namespace pelrax::testing {

inline bool MarkedWith(const std::filesystem::path& path, DWORD marks) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & marks) != 0;
}

inline int CopyAsWindowsDocuments(const std::filesystem::path& from,
                                  const std::filesystem::path& to) {
  if (MarkedWith(to, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY)) return ERROR_ACCESS_DENIED;
  return platform::CopyFileTo(from, to);
}

inline int MoveAsWindowsDocuments(const std::filesystem::path& from,
                                  const std::filesystem::path& to) {
  if (MarkedWith(to, FILE_ATTRIBUTE_READONLY)) return ERROR_ACCESS_DENIED;
  return platform::MoveOver(from, to);
}

inline constexpr platform::FileCalls kCallsAsWindowsDocuments{CopyAsWindowsDocuments,
                                                              MoveAsWindowsDocuments};

}  // namespace pelrax::testing
