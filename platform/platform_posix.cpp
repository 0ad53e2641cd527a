/*
 * Answers the questions of platform.h and local_time.h with POSIX calls and the C library. Each
 * function stands alone and keeps nothing between calls. Where the system gives no answer, the
 * folder, separator and read-only queries fall back to a plain default instead of reporting an
 * error.
 */
#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "platform/local_time.h"
#include "platform/platform.h"
#include "platform/trim_blanks_and_stops.h"

namespace pelrax::platform {

std::filesystem::path ProgramFolder() {
  std::error_code error;
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
  // Without a readable /proc link the current folder stands in for the program's.
  if (error) return std::filesystem::current_path();
  return executable.parent_path();
}

void CreateTableFile(const std::filesystem::path& path) {
  // The mode is given at creation, not set afterwards, so a new file is at no time open to other
  // users. The descriptor serves no further purpose and is closed at once.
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
      const std::size_t next = format.find('%', i + 2);
      // For "%H:%M:%S" this takes one character from position 2, as the next field starts at 3.
      std::string separator =
          format.substr(i + 2, next == std::string::npos ? std::string::npos : next - (i + 2));
      return separator.empty() ? ":" : separator;
    }
  }
  return ":";
}

bool IsMarkedReadOnly(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return false;
  // One write bit is enough to make the answer false: 0444 counts as marked, 0464 does not.
  return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

std::string SystemErrorText(int code) {
  return TrimTrailingBlanksAndStops(std::strerror(code));
}

std::tm LocalTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

}  // namespace pelrax::platform
