/*
 * Sends UTF-8 text to a standard stream by one of two paths. WriteOutput asks IsConsole what the
 * handle is, then either converts to UTF-16 for the console or writes the raw bytes. Both loops go
 * on after a partial write and give up silently on failure.
 */
#include <algorithm>
#include <string>

#include "platform/console_output.h"
#include "platform/windows_api.h"

namespace pelrax::platform {
namespace {

std::wstring Utf8ToWide(std::string_view utf8) {
  // The first call only measures; the second fills a string of that size.
  const int size =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
  return wide;
}

// A real console answers GetConsoleMode; a file, a pipe or nothing does not.
bool IsConsole(HANDLE handle) {
  // The NUL device is also a character device, so the file type alone does not prove a console.
  DWORD mode = 0;
  return GetFileType(handle) == FILE_TYPE_CHAR && GetConsoleMode(handle, &mode) != 0;
}

void WriteToConsole(HANDLE handle, std::string_view utf8) {
  const std::wstring wide = Utf8ToWide(utf8);
  std::size_t done = 0;
  while (done < wide.size()) {
    DWORD written = 0;
    // Counted in UTF-16 units: 10000 go out as 8192 and then 1808.
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(wide.size() - done, 8192));
    // A write of nothing must end the loop too, or it would never finish.
    if (WriteConsoleW(handle, wide.data() + done, chunk, &written, nullptr) == 0 || written == 0) {
      return;
    }
    done += written;
  }
}

void WriteBytes(HANDLE handle, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    DWORD written = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 65536));
    if (WriteFile(handle, bytes.data() + done, chunk, &written, nullptr) == 0 || written == 0) {
      return;
    }
    done += written;
  }
}

}  // namespace

void WriteOutput(OutputStream stream, std::string_view utf8) {
  const HANDLE handle =
      GetStdHandle(stream == OutputStream::kStandardOutput ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
  // A process without a console may have no handle; the text is then dropped.
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return;
  if (IsConsole(handle)) {
    WriteToConsole(handle, utf8);
  } else {
    WriteBytes(handle, utf8);
  }
}

void KeepErrorBoxesAway() {
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
}

}  // namespace pelrax::platform
