// What the load and the save did, as values that each front end words in
// its own way: the window in its message boxes, the console in its lines,
// its JSON and its exit code.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "setupfile/setup_file_snapshot.h"

namespace pelrax {

// What a load found of the setup file.
enum class SetupFileReading {
  kRead,       // read to its end
  kMissing,    // no file there
  kHeld,       // there, but another program holds it
  kNoAccess,   // there, but the user may not read it
  kNotOpened,  // there, but not opened for another reason: see systemError
  kCutShort,   // opened, but not read to its end, or a value not stored
};

struct LoadOutcome {
  SetupFileReading reading = SetupFileReading::kRead;
  int systemError = 0;  // kNotOpened: the system's error number
  // The keys of the file that name no row, Windows-1252, each once (letter
  // case ignored), in the file's order: a save does not write them.
  std::vector<std::string> unknownKeys;
};

enum class SaveResult {
  kWritten,           // the setup file holds the rows now
  kUnchanged,         // it holds their setup already and is left as it is
  kTrialOnly,         // every row passes; a trial writes nothing
  kEmptyTable,        // no rows: nothing to write
  kRowsRefused,       // a row failed its rule: nothing written
  kKeptOtherChange,   // another program changed the file, and the user
                      // kept the change: nothing written
  kChangedDuringRun,  // another program changed the file while the command
                      // ran, and nobody could be asked: nothing written
  kOtherSaveRunning,  // another save held the file all the time it was
                      // waited for: nothing written
};

struct SaveOutcome {
  SaveResult result = SaveResult::kRowsRefused;
  // Whether what the file holds, its stamp line aside, differs from what
  // the rows would have it hold; for kWritten, whether the write changed it.
  bool contentChanged = false;
  // kWritten: why the backup could not take the file replaced, and still
  // holds an older setup; none when it took it or was to stay.
  std::optional<std::string> backupRefusal;
  // kWritten with contentChanged: why the history could not keep the setup
  // replaced; none when it kept it.
  std::optional<std::string> generationRefusal;
  // The file as the save found it, under the lock; none where it could not
  // be read (the save then met that itself) or was not reached.
  std::optional<SetupFileSnapshot> fileBefore;
  // What the file would hold, or holds, after the save: the rows' bytes.
  std::string bytes;
};

// Whether the setup file holds what the save wanted it to: written, or
// left as it was because it held it already.
inline bool HoldsTheRows(SaveResult result) {
  return result == SaveResult::kWritten || result == SaveResult::kUnchanged;
}

}  // namespace pelrax
