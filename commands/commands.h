// The load, save and exit commands of the main window's buttons.
#pragma once

#include <exception>
#include <string>

#include "commands/user_dialogs.h"
#include "setupfile/setup_file_writer.h"
#include "store/field_store.h"

namespace pelrax {

inline constexpr const char* kLoadQuestion = "Indlæs PELRAX_INTG.JSON Setup fil. ";
inline constexpr const char* kSaveQuestion = "Gem og overskriv PELRAX_INTG.JSON Setup fil. ";
inline constexpr const char* kSavedMessage =
    "PELRAX_INTG.JSON filen er udlæst, kontroller setup sammen med PELRAX_INTG og en Dankort "
    "terminal.";
inline constexpr const char* kInvalidRowsMessage =
    "Der er fejl i et eller flere felter, se markering og ret fejlen.";

// Rebuilds the table from the catalogue and the setup file and validates
// every row in LbNr order.
void ReloadFromSetupFile(FieldStore& store, Notices& notices);

// Validates every row, walking the lookup cursor in FeltNavn order.
void ValidateAllFields(FieldStore& store);

// The save sequence after the question: validate, decide, then write the
// setup file and report success, or report the invalid rows.
void SaveToSetupFile(FieldStore& store, Notices& notices,
                     const StampClock& clock = SystemStampClock());

// The buttons: each asks its question and goes ahead only on Yes. Errors pass
// out to the caller, which shows them in the error box.
void RunLoadCommand(FieldStore& store, UserDialogs& dialogs);
void RunSaveCommand(FieldStore& store, UserDialogs& dialogs,
                    const StampClock& clock = SystemStampClock());

// The text the error box shows for an error: its message, with a full stop
// added when the last character's code is above that of the full stop.
std::string ErrorBoxText(const std::string& utf8Message);

}  // namespace pelrax
