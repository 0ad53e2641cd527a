// UTF-16 text of the Windows calls as UTF-8.
#pragma once

#include <string>

#include "platform/windows_api.h"

namespace pelrax::platform {

// The UTF-8 form of a UTF-16 text of the system's.
inline std::string WideToUtf8(const wchar_t* text, int length) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
  return out;
}

}  // namespace pelrax::platform
