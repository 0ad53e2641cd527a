/*
 * Answers the same questions with Windows calls, which deliver UTF-16 text. Names and messages
 * returned as std::string are converted to UTF-8 on the way out, while the program's folder stays
 * wide inside its path. Buffers are either sized here or, for error texts, allocated by the system
 * and released here.
 */
#include <string>

#include "platform/local_time.h"
#include "platform/platform.h"
#include "platform/trim_blanks_and_stops.h"
#include "platform/windows_api.h"

namespace pelrax::platform {
namespace {

std::string WideToUtf8(const wchar_t* text, int length) {
  // Sizing first matters because one UTF-16 unit can need up to three bytes in UTF-8.
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
  return out;
}

}  // namespace

std::filesystem::path ProgramFolder() {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    // The returned length leaves out the null, so a path that fits is always shorter than the
    // buffer. A path of 300 characters fills the first 260 and fits after one doubling to 520.
    if (length < buffer.size()) {
      buffer.resize(length);
      break;
    }
    buffer.resize(buffer.size() * 2);
  }
  return std::filesystem::path(buffer).parent_path();
}

void CreateTableFile(const std::filesystem::path&) {
  // The store creates the file; it takes the folder's inherited access list.
}

std::string RegionalTimeSeparator() {
  wchar_t separator[8] = {};
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_STIME, separator, 8);
  if (length <= 1) return ":";
  // The closing null is left out, or it would become part of the string.
  return WideToUtf8(separator, length - 1);
}

bool IsMarkedReadOnly(const std::filesystem::path& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

std::string SystemErrorText(int code) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  // Codes for which the system has no text still yield a message, with the number in it.
  if (length == 0 || text == nullptr) return "System error " + std::to_string(code);
  std::string message = WideToUtf8(text, static_cast<int>(length));
  LocalFree(text);
  return TrimTrailingBlanksAndStops(message);
}

std::tm LocalTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_s(&local, &now);
  return local;
}

}  // namespace pelrax::platform
