/*
 * Reads the clock and the user's time format through the C library, leaving the process's own
 * locale as it is.
 */
#include <langinfo.h>
#include <locale.h>

#include <string>

#include "platform/local_time.h"

namespace pelrax::platform {

std::tm LocalTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

std::string RegionalTimeSeparator() {
  locale_t userLocale = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(nullptr));
  if (userLocale == static_cast<locale_t>(nullptr)) return ":";
  const std::string format = nl_langinfo_l(T_FMT, userLocale);
  // The format is copied into a string by now; the text nl_langinfo_l points to need not outlive
  // the locale.
  freelocale(userLocale);
  // The separator is what stands between the hour and the next field.
  for (std::size_t i = 0; i + 1 < format.size(); ++i) {
    if (format[i] != '%') continue;
    const char field = format[i + 1];
    // %T and %R stand for %H:%M:%S and %H:%M, so their colon is implied.
    if (field == 'T' || field == 'R') return ":";
    if (field == 'H' || field == 'I' || field == 'k' || field == 'l') {
      // In "%H.%M.%S" the hour is at 0 and the next field at 3, which leaves the "." at 2.
      const std::size_t next = format.find('%', i + 2);
      std::string separator =
          format.substr(i + 2, next == std::string::npos ? std::string::npos : next - (i + 2));
      return separator.empty() ? ":" : separator;
    }
  }
  return ":";
}

}  // namespace pelrax::platform
