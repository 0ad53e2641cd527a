// The load and save commands of the main window's buttons; the exit button
// only closes the window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "commands/setup_file_snapshot.h"
#include "commands/user_dialogs.h"
#include "setupfile/setup_file_writer.h"
#include "store/field_database.h"
#include "store/field_row.h"

namespace pelrax {

// What the grid hands a command, and what the command hands back.
struct GridState {
  // A value still being typed when the command starts: the row as the grid
  // shows it. The command stores it first, once the question is answered Yes.
  std::optional<FieldRow> pendingEdit;
  // The LbNr of the row the grid makes current after the command, also after
  // an error; unset where the current row stays.
  std::optional<std::int64_t> currentRow;
  // What the setup file held when this program last read or wrote it: the
  // grid hands in what it knows, a load that read the file and a save that
  // wrote it hand back what it now holds.
  std::optional<SetupFileSnapshot> setupFile;
};

// Rebuilds the table from the catalogue and the setup file and validates
// every row in LbNr order. The first row becomes current; a validation that
// raises leaves the failing row current, the rows before it validated.
void ReloadFromSetupFile(FieldDatabase& database, Notices& notices, GridState& grid);

// The save sequence after the question: validate every row in FeltNavn
// order (letter case ignored), then write the setup file and report success,
// or report the invalid rows. An empty table is reported and writes nothing. Once the file is being
// written the last row becomes current. Where the backup could not take the
// file replaced, the success notice says so on a line of its own. calls are
// the file calls that the replace makes; tests give calls that fail.
void SaveToSetupFile(FieldDatabase& database, Notices& notices, GridState& grid,
                     const StampClock& clock = SystemStampClock(),
                     const platform::FileCalls& calls = platform::FileCalls{});

// The buttons: each asks its question and goes ahead only on Yes, which it
// returns. Errors pass out to the caller, which shows them in the error box.
bool RunLoadCommand(FieldDatabase& database, UserDialogs& dialogs, GridState& grid);
// The save asks a second question first where the setup file no longer holds
// what grid.setupFile says this program last read or wrote (OverwriteAgreed);
// the answer No changes nothing and returns false. Not for an empty or closed
// table, which the save reports as before.
bool RunSaveCommand(FieldDatabase& database, UserDialogs& dialogs, GridState& grid,
                    const StampClock& clock = SystemStampClock());

// The text the error box shows for an error: its message, with a full stop
// added when the last character's code is above that of the full stop.
std::string ErrorBoxText(const std::string& utf8Message);

}  // namespace pelrax
