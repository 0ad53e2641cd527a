// Plays another program that holds a file open: the till's reader program,
// an antivirus scan, or a backup that lets others read and write the file
// but not delete or rename it. Opens the file for reading with the share mode
// asked for, signals the named event once it holds it, and keeps it open for
// the time asked for.
//
//   hold_file.exe PATH none|read|readwrite MILLISECONDS EVENT   (EVENT "-": none, by hand)
#include <cstdlib>
#include <string>

#include "platform/windows_api.h"

int wmain(int argc, wchar_t** argv) {
  if (argc != 5) return 2;
  const std::wstring share = argv[2];
  const DWORD shareMode = share == L"read"        ? FILE_SHARE_READ
                          : share == L"readwrite" ? FILE_SHARE_READ | FILE_SHARE_WRITE
                                                  : 0;
  const HANDLE file = CreateFileW(argv[1], GENERIC_READ, shareMode, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 3;
  const bool signal = std::wstring(argv[4]) != L"-";
  const HANDLE held = signal ? OpenEventW(EVENT_MODIFY_STATE, FALSE, argv[4]) : nullptr;
  if (signal && held == nullptr) return 4;
  if (held != nullptr) SetEvent(held);
  Sleep(static_cast<DWORD>(std::wcstoul(argv[3], nullptr, 10)));
  CloseHandle(file);
  if (held != nullptr) CloseHandle(held);
  return 0;
}
