/*
 * Fetches the system's message for an error number, converts it to UTF-8 and trims its end.
 */
#include <string>

#include "platform/system_error_text.h"
#include "platform/trim_blanks_and_stops.h"
#include "platform/wide_text_windows.h"
#include "platform/windows_api.h"

namespace pelrax::platform {

std::string SystemErrorText(int code) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  // Nothing was allocated in this case, so there is nothing to free.
  if (length == 0 || text == nullptr) return "System error " + std::to_string(code);
  // The conversion copies the text, so the system's buffer can be freed right after it.
  std::string message = WideToUtf8(text, static_cast<int>(length));
  LocalFree(text);
  return TrimTrailingBlanksAndStops(message);
}

}  // namespace pelrax::platform
