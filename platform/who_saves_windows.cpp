#include <string>

#include "platform/who_saves.h"
#include "platform/wide_text_windows.h"
#include "platform/windows_api.h"

namespace pelrax::platform {

std::string SystemUserName() {
  // UNLEN + 1: the longest name Windows gives a user.
  wchar_t name[257] = {};
  DWORD size = 257;
  if (!GetUserNameW(name, &size) || size == 0) return {};
  // The size counts the closing zero.
  return WideToUtf8(name, static_cast<int>(size - 1));
}

std::string SystemMachineName() {
  wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
  DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
  if (!GetComputerNameW(name, &size)) return {};
  return WideToUtf8(name, static_cast<int>(size));
}

}  // namespace pelrax::platform
