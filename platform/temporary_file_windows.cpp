#include <string>

#include "platform/file_error.h"
#include "platform/temporary_file.h"
#include "platform/windows_api.h"

namespace pelrax::platform {

TemporaryFile::TemporaryFile(const std::filesystem::path& target) {
  for (unsigned attempt = 0;; ++attempt) {
    std::wstring name = target.native() + L"." +
                        std::wstring(kTemporaryMarkStart.begin(), kTemporaryMarkStart.end()) +
                        std::to_wstring(GetCurrentProcessId()) + L"-" +
                        std::to_wstring(GetTickCount64()) + L"-" + std::to_wstring(attempt) +
                        L".tmp";
    // Shared with no one while it is written. Its access list is the one
    // the folder hands down, as for any file made there.
    const HANDLE handle = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
      path_ = std::move(name);
      handle_ = handle;
      open_ = true;
      return;
    }
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_EXISTS || attempt == 0xFFFF) throw FileError(static_cast<int>(error));
  }
}

bool IsTemporaryFileMark(std::string_view mark) {
  // "saving-<process>-<ticks>-<attempt>": three runs of digits joined by
  // hyphens.
  if (!mark.starts_with(kTemporaryMarkStart)) return false;
  mark.remove_prefix(kTemporaryMarkStart.size());
  int hyphens = 0;
  std::size_t run = 0;
  for (const char c : mark) {
    if (c >= '0' && c <= '9') {
      ++run;
    } else if (c == '-' && run > 0) {
      ++hyphens;
      run = 0;
    } else {
      return false;
    }
  }
  return hyphens == 2 && run > 0;
}

TemporaryFile::~TemporaryFile() {
  Close();
  if (!path_.empty()) DeleteFileW(path_.c_str());
}

void TemporaryFile::Close() noexcept {
  if (open_) CloseHandle(handle_);
  open_ = false;
}

void TemporaryFile::Finish(const std::filesystem::path& target) {
  if (!FlushFileBuffers(handle_)) throw FileError(static_cast<int>(GetLastError()));
  open_ = false;
  if (!CloseHandle(handle_)) throw FileError(static_cast<int>(GetLastError()));
  // The old file's marks that say how it is shown and kept, such as hidden.
  constexpr DWORD kKeptMarks = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                               FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  const DWORD old = GetFileAttributesW(target.c_str());
  if (old != INVALID_FILE_ATTRIBUTES && (old & kKeptMarks) != 0) {
    SetFileAttributesW(path_.c_str(), old & kKeptMarks);
  }
}

}  // namespace pelrax::platform
