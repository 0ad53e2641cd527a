/*
 * Splits the process's wide command line and converts each argument to UTF-8, ignoring argc and
 * argv.
 */
#include "platform/console_arguments.h"

#include <cwchar>

#include "platform/wide_text_windows.h"
#include "platform/windows_api.h"

// After windows.h, which it needs.
#include <shellapi.h>

namespace pelrax::platform {

std::vector<std::string> Utf8Arguments(int /*argc*/, char** /*argv*/) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  // On failure the result is empty, without even the program's name.
  if (wide == nullptr) return arguments;
  arguments.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    arguments.push_back(WideToUtf8(wide[i], static_cast<int>(std::wcslen(wide[i]))));
  }
  // The array and its strings are one block, freed once.
  LocalFree(wide);
  return arguments;
}

}  // namespace pelrax::platform
