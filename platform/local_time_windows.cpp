/*
 * Asks Windows for the local time and for the locale's time separator.
 */
#include <string>

#include "platform/local_time.h"
#include "platform/wide_text_windows.h"
#include "platform/windows_api.h"

namespace pelrax::platform {

std::tm LocalTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_s(&local, &now);
  return local;
}

std::string RegionalTimeSeparator() {
  wchar_t separator[8] = {};
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_STIME, separator, 8);
  // The length counts the closing null: 0 is a failure, 1 an empty separator, and 2 a single
  // character.
  if (length <= 1) return ":";
  return WideToUtf8(separator, length - 1);
}

}  // namespace pelrax::platform
