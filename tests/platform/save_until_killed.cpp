// Replaces a file with two contents by turns until it is killed; signals the
// named event after its first replace, so that the kills fall in the middle
// of saving, not in the program's start.
//
//   save_until_killed.exe PATH EVENT
#include <filesystem>

#include "kill_contents.h"
#include "platform/file_replace.h"
#include "platform/windows_api.h"

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) return 2;
  const std::filesystem::path path = argv[1];
  const HANDLE started = OpenEventW(EVENT_MODIFY_STATE, FALSE, argv[2]);
  if (started == nullptr) return 4;
  for (bool first = true;; first = false) {
    pelrax::platform::ReplaceFileContent(path, pelrax::testing::KilledSaveContentA());
    if (first) SetEvent(started);
    pelrax::platform::ReplaceFileContent(path, pelrax::testing::KilledSaveContentB());
  }
}
