// Replaces a file with two contents by turns until it is killed; signals the
// named event after its first replace, so that the kills fall in the middle
// of saving, not in the program's start. With "backup", replaces the file
// once with the content it does not hold, its copy and rename as Windows
// documents them, and signals the event just before the copy of the old
// file takes the backup's name, where it waits to be killed.
//
//   save_until_killed.exe PATH [backup] EVENT
#include <filesystem>
#include <string>

#include "kill_contents.h"
#include "platform/file_replace.h"
#include "platform/windows_api.h"
#include "support/file_bytes.h"
#include "windows_documented_calls.h"

namespace {

HANDLE started = nullptr;

int StopBeforeTheBackup(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (to.extension() == L".bak") {
    SetEvent(started);
    Sleep(INFINITE);
  }
  return pelrax::testing::MoveAsWindowsDocuments(from, to);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const bool untilTheBackup = argc == 4 && std::wstring(argv[2]) == L"backup";
  if (argc != 3 && !untilTheBackup) return 2;
  const std::filesystem::path path = argv[1];
  started = OpenEventW(EVENT_MODIFY_STATE, FALSE, argv[argc - 1]);
  if (started == nullptr) return 4;
  if (untilTheBackup) {
    const std::string other =
        pelrax::testing::ReadBytes(path) == pelrax::testing::KilledSaveContentA()
            ? pelrax::testing::KilledSaveContentB()
            : pelrax::testing::KilledSaveContentA();
    pelrax::platform::ReplaceFileContent(
        path, other, pelrax::platform::WriteAllToFile, pelrax::platform::SystemSwap,
        {pelrax::testing::CopyAsWindowsDocuments, StopBeforeTheBackup});
    return 5;  // the event was never signalled
  }
  for (bool first = true;; first = false) {
    pelrax::platform::ReplaceFileContent(path, pelrax::testing::KilledSaveContentA());
    if (first) SetEvent(started);
    pelrax::platform::ReplaceFileContent(path, pelrax::testing::KilledSaveContentB());
  }
}
