// The load and save commands of the main window's buttons; the exit button
// only closes the window.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "commands/command_outcomes.h"
#include "commands/typed_keys.h"
#include "commands/user_dialogs.h"
#include "setupfile/setup_file_snapshot.h"
#include "setupfile/setup_file_writer.h"
#include "store/field_database.h"
#include "store/field_row.h"
#include "text/program_version.h"

namespace pelrax {

// What a front end hands a command, and what the command hands back: the
// window's grid, or the console's run.
struct CommandState {
  // A value still being typed when the command starts: the row as the grid
  // shows it. The command stores it first, once the question is answered Yes.
  std::optional<FieldRow> pendingEdit;
  // The LbNr of the row the grid makes current after the command, also after
  // an error; unset where the current row stays.
  std::optional<std::int64_t> currentRow;
  // What the setup file held when this program last read or wrote it: the
  // front end hands in what it knows, a load that read the file and a save
  // that wrote it hand back what it now holds.
  std::optional<SetupFileSnapshot> setupFile;
  // How the last load's reading of the setup file went, kept also where the
  // load's validation raised after it.
  LoadOutcome lastLoad;
  // The keys whose values were typed (or set) since the load: the front end
  // adds those it stores, a command the pending edit's, a load clears them.
  TypedKeys typedKeys;
};

// The programs, as the history of earlier setups names them.
inline constexpr const char* kWindowProgramName = "PELRAX_JSON " PELRAX_PROGRAM_VERSION;
inline constexpr const char* kConsoleProgramName = "PELRAX_JSON_KONSOL " PELRAX_PROGRAM_VERSION;

// How a save goes about the setup file.
struct SaveOptions {
  // Whether rows that give the setup the file holds already (its stamp line
  // aside) are written all the same, with a new stamp (the window's Gem), or
  // leave the file and its backup as they are (the console's saet). Either
  // way the backup keeps the last setup that differed.
  bool writeWhenUnchanged = true;
  // Everything up to the write, which is left out (the console's --proev).
  bool trialOnly = false;
  // Asked, with no lock held, where the setup file no longer holds what
  // this program last read or wrote; true lets the save write over the
  // change. None where nobody can be asked: nothing is then written.
  std::function<bool()> agreeToOverwrite;
  const StampClock* clock = &SystemStampClock();
  // The program that saves, with its version, as the history of earlier
  // setups records it.
  std::string program = kWindowProgramName;
  // The file calls that the replace makes; tests give calls that fail.
  platform::FileCalls calls{};
};

// Rebuilds the table from the catalogue and the setup file and validates
// every row in LbNr order: the rows are built and judged in memory and
// replace the table's in one store, so a store that fails leaves the table
// as it was. The first row becomes current; a value that is not an integer
// stops the validation there and raises once the rows are stored, that row
// current and the rows before it validated. The reading's own failures are
// reported through notices in the window's words and returned, also in
// state.lastLoad.
LoadOutcome ReloadFromSetupFile(FieldDatabase& database, Notices& notices, CommandState& state);

// The save sequence after the question, one save of the setup file at a
// time among all programs (platform/save_lock.h): from the reading of the
// file until the replace is read back it holds the file's lock, waiting
// briefly for another save that holds it. Under the lock the file is
// compared with state.setupFile; where another program changed it, the
// lock goes, options.agreeToOverwrite is asked, and the save begins again
// on Yes. Then every row is validated in FeltNavn order (letter case
// ignored) and, where all pass, the setup file written as options say;
// once it is being written the last row becomes current. A write that
// changes the setup first keeps the file it replaces in the history
// (history/setup_history.h); one that cannot be kept does not stop it. Raises
// what the rules and the writer raise; returns what happened otherwise. The
// rows are read from the table, unless read holds them as the caller read
// them before (the pending edit not yet stored).
SaveOutcome SaveToSetupFile(FieldDatabase& database, CommandState& state,
                            const SaveOptions& options = SaveOptions{},
                            std::optional<std::vector<FieldRow>> read = std::nullopt);

// The buttons: each asks its question and goes ahead only on Yes, which it
// returns. Errors pass out to the caller, which shows them in the error box;
// a damaged table is replaced first, and the error is then the
// MendedTableError that says so (see commands/table_mending.h).
bool RunLoadCommand(FieldDatabase& database, UserDialogs& dialogs, CommandState& state);
// The save asks a second question first where the setup file no longer holds
// what state.setupFile says this program last read or wrote
// (OverwriteAgreed); the answer No changes nothing and returns false. Not for
// an empty or closed table, which the save reports as before. Where the file
// changes again before the save holds it, the question comes again. The
// save's outcome is shown in the window's words (SaveNotice).
bool RunSaveCommand(FieldDatabase& database, UserDialogs& dialogs, CommandState& state,
                    const StampClock& clock = SystemStampClock());

// The text the error box shows for an error: its message, with a full stop
// added when the last character's code is above that of the full stop.
std::string ErrorBoxText(const std::string& utf8Message);

}  // namespace pelrax
