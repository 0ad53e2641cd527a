/*
 * Holds two sets of the same functions, of which the preprocessor keeps one: Windows calls first,
 * POSIX calls after them. On Windows, text bound for a std::string passes through WideToUtf8. The
 * error texts of both systems go through the same trimming, so they end alike. No function keeps
 * state between calls or needs another to have run before it.
 */
#include "platform/platform.h"

#include <cstring>

#include "platform/windows_api.h"

#ifndef _WIN32
#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace pelrax::platform {
namespace {

std::string TrimTrailingBlanksAndStops(std::string text) {
  // The cast keeps the bytes of UTF-8 letters, negative where char is signed, from counting as
  // blanks. "Not found.\r\n" loses its line break first and then its full stop.
  while (!text.empty() && (static_cast<unsigned char>(text.back()) <= ' ' || text.back() == '.')) {
    text.pop_back();
  }
  return text;
}

#ifdef _WIN32
std::string WideToUtf8(const wchar_t* text, int length) {
  // The first call only measures and the second fills exactly that many bytes. A length that
  // leaves out the closing null gives a string without one.
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
  return out;
}
#endif

}  // namespace

#ifdef _WIN32

std::filesystem::path ProgramFolder() {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    // A length equal to the buffer's size means that the path was cut off, so the loop tries again
    // with twice the room. A failure gives 0 and so an empty path.
    if (length < buffer.size()) {
      buffer.resize(length);
      break;
    }
    buffer.resize(buffer.size() * 2);
  }
  return std::filesystem::path(buffer).parent_path();
}

void CreateOwnerOnlyFile(const std::filesystem::path&) {
  // The program folder's access list already decides who may read the file.
}

std::string RegionalTimeSeparator() {
  wchar_t separator[8] = {};
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_STIME, separator, 8);
  if (length <= 1) return ":";
  return WideToUtf8(separator, length - 1);
}

bool IsMarkedReadOnly(const std::filesystem::path& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  // INVALID_FILE_ATTRIBUTES has all bits set, so without the first test a missing file would pass
  // as read-only.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

std::string SystemErrorText(int code) {
  wchar_t* text = nullptr;
  // With ALLOCATE_BUFFER the system stores the address of its own buffer in text, hence the cast.
  // IGNORE_INSERTS leaves marks such as %1 alone, as no arguments are given for them.
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  if (length == 0 || text == nullptr) return "System error " + std::to_string(code);
  std::string message = WideToUtf8(text, static_cast<int>(length));
  // The system's buffer must go back through LocalFree, and only after the text has been
  // converted.
  LocalFree(text);
  return TrimTrailingBlanksAndStops(message);
}

#else

std::filesystem::path ProgramFolder() {
  std::error_code error;
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::filesystem::current_path();
  return executable.parent_path();
}

void CreateOwnerOnlyFile(const std::filesystem::path& path) {
  // O_EXCL makes the call fail on an existing file, whose content and mode thus stay as they are.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd >= 0) ::close(fd);
}

std::string RegionalTimeSeparator() {
  locale_t userLocale = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(nullptr));
  if (userLocale == static_cast<locale_t>(nullptr)) return ":";
  const std::string format = nl_langinfo_l(T_FMT, userLocale);
  freelocale(userLocale);
  // The separator is what stands between the hour and the next field.
  for (std::size_t i = 0; i + 1 < format.size(); ++i) {
    if (format[i] != '%') continue;
    const char field = format[i + 1];
    if (field == 'T' || field == 'R') return ":";
    if (field == 'H' || field == 'I' || field == 'k' || field == 'l') {
      // The search starts behind the field letter; if no field follows, the rest of the format is
      // the separator.
      const std::size_t next = format.find('%', i + 2);
      std::string separator =
          format.substr(i + 2, next == std::string::npos ? std::string::npos : next - (i + 2));
      return separator.empty() ? ":" : separator;
    }
  }
  return ":";
}

bool IsMarkedReadOnly(const std::filesystem::path& path) {
  struct stat info {};
  // A file that cannot be examined counts as not marked.
  if (::stat(path.c_str(), &info) != 0) return false;
  return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

std::string SystemErrorText(int code) {
  return TrimTrailingBlanksAndStops(std::strerror(code));
}

#endif

}  // namespace pelrax::platform
