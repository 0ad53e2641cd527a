#include <string>

#include "platform/file_error.h"
#include "platform/temporary_file.h"
#include "platform/windows_api.h"

// After windows.h, which it needs.
#include <aclapi.h>

namespace pelrax::platform {
namespace {

// Whether the access list holds an entry of the file's own, not one handed
// down from the folder.
bool HasOwnEntry(const ACL& list) {
  for (DWORD index = 0; index < list.AceCount; ++index) {
    void* entry = nullptr;
    if (!GetAce(const_cast<ACL*>(&list), index, &entry)) continue;
    if ((static_cast<const ACE_HEADER*>(entry)->AceFlags & INHERITED_ACE) == 0) return true;
  }
  return false;
}

// A till may give the integration program's account access to the setup
// file alone: the old file's own access list goes onto the new one. One
// handed down from the folder, the new file has from the folder already.
// An old list that cannot be read is left; one that cannot be set fails
// the save, whose new file would lock out whom the old one let in.
void KeepOwnAccessList(const std::filesystem::path& from, const std::filesystem::path& to) {
  ACL* list = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (GetNamedSecurityInfoW(from.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                            nullptr, &list, nullptr, &descriptor) != ERROR_SUCCESS) {
    return;
  }
  SECURITY_DESCRIPTOR_CONTROL control = 0;
  DWORD revision = 0;
  const bool isProtected = GetSecurityDescriptorControl(descriptor, &control, &revision) &&
                           (control & SE_DACL_PROTECTED) != 0;
  DWORD error = ERROR_SUCCESS;
  if (list != nullptr && (isProtected || HasOwnEntry(*list))) {
    std::wstring name = to.native();
    const SECURITY_INFORMATION what =
        DACL_SECURITY_INFORMATION |
        (isProtected ? PROTECTED_DACL_SECURITY_INFORMATION : UNPROTECTED_DACL_SECURITY_INFORMATION);
    error =
        SetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT, what, nullptr, nullptr, list, nullptr);
  }
  LocalFree(descriptor);
  if (error != ERROR_SUCCESS) throw FileError(static_cast<int>(error));
}

}  // namespace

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

void TemporaryFile::Finish(const std::filesystem::path& target, Durability durability) {
  if (durability == Durability::kOnDisk && !FlushFileBuffers(handle_)) {
    throw FileError(static_cast<int>(GetLastError()));
  }
  open_ = false;
  if (!CloseHandle(handle_)) throw FileError(static_cast<int>(GetLastError()));
  // The old file's marks that say how it is shown and kept, such as hidden.
  constexpr DWORD kKeptMarks = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                               FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  const DWORD old = GetFileAttributesW(target.c_str());
  if (old != INVALID_FILE_ATTRIBUTES && (old & kKeptMarks) != 0) {
    SetFileAttributesW(path_.c_str(), old & kKeptMarks);
  }
  KeepOwnAccessList(target, path_);
}

}  // namespace pelrax::platform
