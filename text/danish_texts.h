// The program's own Danish texts, grouped by where they show, as UTF-8. Each
// is used exactly as it stands: the blanks at the end of some are part of it.
// The guidance of each setup key (its info and note texts) stays with the
// key's definition in fields/field_definitions.cpp.
#pragma once

#include "text/program_version.h"

namespace pelrax {

// The main window's caption, ending in the program's version, and the
// button bar.
inline constexpr const char* kMainWindowCaption =
    "PELRAX INTG v. 1.14 #01.05   JSON fil setup  " PELRAX_PROGRAM_VERSION;
inline constexpr const char* kExitButtonText = "Afslut";
inline constexpr const char* kLoadButtonText = "Indlæs JSON fil";
inline constexpr const char* kSaveButtonText = "Gem JSON fil";

// The grid's column titles.
inline constexpr const char* kKeyColumnTitle = "Felt";
inline constexpr const char* kValidColumnTitle = "Ok";
inline constexpr const char* kInfoColumnTitle = "FeltInfo / Standard værdier";
inline constexpr const char* kValueColumnTitle = "Data / værdi";

// The questions before a command goes ahead.
inline constexpr const char* kLoadQuestion = "Indlæs PELRAX_INTG.JSON Setup fil. ";
inline constexpr const char* kSaveQuestion = "Gem og overskriv PELRAX_INTG.JSON Setup fil. ";

// The messages a command shows.
inline constexpr const char* kSavedMessage =
    "PELRAX_INTG.JSON filen er udlæst, kontroller setup sammen med PELRAX_INTG og en Dankort "
    "terminal.";
// On a line of its own after kSavedMessage where the backup could not take
// the file that the save replaced, followed by the system's reason.
inline constexpr const char* kBackupNotReplacedNotice =
    "PELRAX_INTG.json.bak indeholder stadig et ældre setup: ";
// In the error box where a save could put no setup file back, before the
// path of the file that holds the new setup.
inline constexpr const char* kNewContentKeptText = "Det nye setup er gemt som ";
inline constexpr const char* kInvalidRowsMessage =
    "Der er fejl i et eller flere felter, se markering og ret fejlen.";
// A save before any load would write a file without entries over the till's
// setup, so it writes nothing and says why.
inline constexpr const char* kEmptyTableMessage =
    "Tabellen er tom. Indlæs JSON filen før den gemmes.";
inline constexpr const char* kFileNotFoundMessage = "Fil er ikke fundet";
// Where the setup file is there but cannot be opened, in place of
// kFileNotFoundMessage; the load goes on with the catalogue's values. %1
// stands for the load button's text.
inline constexpr const char* kFileHeldMessage =
    "PELRAX_INTG.json bruges af et andet program og kan ikke læses lige nu. Felterne viser kun "
    "standardværdierne, så gem ikke nu. Luk det andet program, eller vent til det er færdigt, og "
    "tryk så på \"%1\" igen.";
inline constexpr const char* kFileNoAccessMessage =
    "PELRAX_INTG.json findes, men brugeren har ikke ret til at læse den. Felterne viser kun "
    "standardværdierne, så gem ikke nu. Giv brugeren ret til at læse filen, og tryk så på \"%1\" "
    "igen.";
// %1 stands for the system's reason, %2 for the load button's text.
inline constexpr const char* kFileNotOpenedMessage =
    "PELRAX_INTG.json kunne ikke åbnes: %1. Felterne viser kun standardværdierne, så gem ikke nu. "
    "Tryk på \"%2\" for at prøve igen.";
inline constexpr const char* kFileNotLoadedMessage = "JSON filen kunne ikke indlæses. ";

// What the error box adds to an error's message: a full stop, where the
// message does not end in one already (see ErrorBoxText).
inline constexpr char kErrorBoxFullStop = '.';

// The captions and button texts of the standard dialogs. They carry no '&':
// the buttons get no underlined letter and no Alt shortcut.
inline constexpr const char* kWarningCaption = "Advarsel";
inline constexpr const char* kErrorCaption = "Fejl";
inline constexpr const char* kInformationCaption = "Information";
inline constexpr const char* kConfirmCaption = "Bekræft";
inline constexpr const char* kYesButtonText = "Ja";
inline constexpr const char* kNoButtonText = "Nej";
inline constexpr const char* kOkButtonText = "OK";
inline constexpr const char* kCancelButtonText = "Afbryd";
inline constexpr const char* kHelpButtonText = "Hjælp";
inline constexpr const char* kAllButtonText = "Alle";
inline constexpr const char* kNoToAllButtonText = "Nej til alle";
inline constexpr const char* kYesToAllButtonText = "Ja til alle";

// Why a value is marked red, in the value's and the key's tooltip: what the
// value must be, one text per rule that can fail.
inline constexpr const char* kMustBeFilledReason = "Skal udfyldes.";
inline constexpr const char* kMustBeYesOrNoReason = "Skal være J eller N.";
inline constexpr const char* kMustBeReceiptFormatReason = "Skal være TXT, XML, ZQE eller JSON.";
inline constexpr const char* kMustBePopupPositionReason = "Skal være et helt tal fra 0 til 4000.";
inline constexpr const char* kMustBeMinimizeDelayReason =
    "Skal være et helt tal fra 200 til 20000.";
inline constexpr const char* kMustBeReadDelayReason = "Skal være et helt tal fra 50 til 1000.";

// The setup file's closing line, before the date and time of writing.
inline constexpr const char* kStampLineText = "JSON Setup er opdateret ";

// The field table's failures, in the error box. %1 stands for the table's
// file, %2 for a second file; the store adds SQLite's own words on a last line
// for whoever supports the till.
inline constexpr const char* kTableInUseMessage =
    "Tabellen %1 bruges af et andet program. Måske kører PELRAX_JSON allerede fra denne mappe: "
    "luk i så fald det andet PELRAX_JSON-vindue, og start programmet igen.";
// %1 stands for the table's file or its log, whichever another program
// holds without sharing it.
inline constexpr const char* kTableFileHeldMessage =
    "Filen %1 bruges af et andet program, fx et backup- eller antivirusprogram eller et andet "
    "PELRAX_JSON-vindue. Luk det andet program, eller vent til det er færdigt, og start "
    "PELRAX_JSON "
    "igen.";
// %1 stands for the program's folder.
inline constexpr const char* kFolderNotWritableMessage =
    "Der kan ikke skrives i mappen %1. PELRAX_JSON skal ligge i en mappe, som brugeren kan "
    "skrive i, ved siden af PELRAX_INTG.json. Flyt programmet dertil, og start det igen.";
// %1 stands for the table's file or its log, whichever the system refuses.
inline constexpr const char* kFileNotWritableMessage =
    "Filen %1 er skrivebeskyttet, eller brugeren har ikke ret til at læse og skrive den, så "
    "tabellen PELRAX_JSON kan ikke bruges. Fjern skrivebeskyttelsen, eller giv brugeren ret til "
    "filen, og start PELRAX_JSON igen.";
inline constexpr const char* kFolderMissingMessage =
    "Mappen %1 findes ikke. Start PELRAX_JSON fra mappen med PELRAX_INTG.json.";
inline constexpr const char* kDiskFullMessage =
    "Disken er fuld, så tabellen %1 kan ikke gemme ændringen. Frigør plads på disken, og prøv "
    "igen.";
inline constexpr const char* kTableFailedMessage =
    "Tabellen %1 kunne ikke læses eller skrives. Luk PELRAX_JSON, og start programmet igen.";
inline constexpr const char* kTableClosedMessage =
    "Tabellen PELRAX_JSON er ikke åben, fordi den ikke kunne åbnes, da programmet startede. "
    "Ret årsagen, luk PELRAX_JSON, og start programmet igen.";
// %1 stands for the row's key.
inline constexpr const char* kRowGoneMessage =
    "Rækken %1 findes ikke længere i tabellen %2. Indlæs JSON filen igen.";
// A damaged table is moved aside to %2 and a new, empty one made in its place;
// %3 stands for the load button's text.
inline constexpr const char* kDamagedTableReplacedMessage =
    "Tabellen %1 var beskadiget. Den er flyttet til %2, og en ny, tom tabel er lavet. "
    "PELRAX_INTG.json er ikke ændret: tryk på \"%3\" for at indlæse den igen.";
// Where the table and its log could not go aside together, nothing moved:
// %3 stands for the file that could not be moved, %4 for the system's reason.
inline constexpr const char* kDamagedTableStaysMessage =
    "Tabellen %1 er beskadiget, men den kunne ikke flyttes til %2, fordi %3 ikke kunne flyttes: "
    "%4. Intet er flyttet eller slettet. Luk PELRAX_JSON og programmer, der måske bruger filen "
    "(fx backup eller antivirus), og start PELRAX_JSON igen. PELRAX_INTG.json er ikke ændret.";
// Where the log went aside to %3 and neither the table could follow nor the
// log come back; %4 stands for the system's reason.
inline constexpr const char* kDamagedTableLogAloneMessage =
    "Tabellen %1 er beskadiget. Dens log er flyttet til %3, men selve tabellen kunne ikke flyttes "
    "til %2 (%4), og loggen kunne ikke flyttes tilbage. Luk PELRAX_JSON, flyt %1 til %2, så "
    "tabellen ligger ved sin log, og start programmet igen. PELRAX_INTG.json er ikke ændret.";

}  // namespace pelrax
