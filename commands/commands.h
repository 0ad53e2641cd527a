// The load, save and exit commands of the main window's buttons.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "commands/user_dialogs.h"
#include "setupfile/setup_file_writer.h"
#include "store/field_row.h"
#include "store/field_store.h"

namespace pelrax {

inline constexpr const char* kLoadQuestion = "Indlæs PELRAX_INTG.JSON Setup fil. ";
inline constexpr const char* kSaveQuestion = "Gem og overskriv PELRAX_INTG.JSON Setup fil. ";
inline constexpr const char* kSavedMessage =
    "PELRAX_INTG.JSON filen er udlæst, kontroller setup sammen med PELRAX_INTG og en Dankort "
    "terminal.";
inline constexpr const char* kInvalidRowsMessage =
    "Der er fejl i et eller flere felter, se markering og ret fejlen.";
// A save before any load would write a file without entries over the till's
// setup, so it writes nothing and says why.
inline constexpr const char* kEmptyTableMessage =
    "Tabellen er tom. Indlæs JSON filen før den gemmes.";

// What the grid hands a command, and what the command hands back.
struct GridState {
  // A value still being typed when the command starts: the row as the grid
  // shows it. The command stores it first, once the question is answered Yes.
  std::optional<FieldRow> pendingEdit;
  // The LbNr of the row the grid makes current after the command, also after
  // an error; unset where the current row stays.
  std::optional<std::int64_t> currentRow;
};

// Rebuilds the table from the catalogue and the setup file and validates
// every row in LbNr order. The first row becomes current; a validation that
// raises leaves the failing row current, the rows before it validated.
void ReloadFromSetupFile(FieldStore& store, Notices& notices, GridState& grid);

// The save sequence after the question: validate every row in FeltNavn
// order (letter case ignored), then write the setup file and report success,
// or report the invalid rows. An empty table is reported and writes nothing. Once the file is being
// written the last row becomes current.
void SaveToSetupFile(FieldStore& store, Notices& notices, GridState& grid,
                     const StampClock& clock = SystemStampClock());

// The buttons: each asks its question and goes ahead only on Yes, which it
// returns. Errors pass out to the caller, which shows them in the error box.
bool RunLoadCommand(FieldStore& store, UserDialogs& dialogs, GridState& grid);
bool RunSaveCommand(FieldStore& store, UserDialogs& dialogs, GridState& grid,
                    const StampClock& clock = SystemStampClock());

// The text the error box shows for an error: its message, with a full stop
// added when the last character's code is above that of the full stop.
std::string ErrorBoxText(const std::string& utf8Message);

}  // namespace pelrax
