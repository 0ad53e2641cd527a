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
inline constexpr const char* kHistoryButtonText = "Historik";

// The history dialog: the setups that saves replaced, newest first. %1
// stands for the take-in button's text, %2 for the save button's.
inline constexpr const char* kHistoryDialogCaption = "Historik – PELRAX_INTG.json";
inline constexpr const char* kHistoryIntroText =
    "Hver gang PELRAX_INTG.json gemmes med ændringer, gemmes det tidligere setup i "
    "PELRAX_INTG.historik. Det nyeste står øverst. Vælg et setup, og tryk på \"%1\" for at hente "
    "dets værdier ind i tabellen. Filen ændres først, når du trykker på \"%2\".";
// In the list's place while no setup is kept; %1 the save button's text.
inline constexpr const char* kNoHistoryText =
    "Der er endnu ingen tidligere setup i PELRAX_INTG.historik. Et setup gemmes der, hver gang "
    "\"%1\" ændrer PELRAX_INTG.json.";
inline constexpr const char* kTakeInButtonText = "Hent ind";
inline constexpr const char* kCloseButtonText = "Luk";
// An entry's first line: %1 its number (1 the newest), %2 the time, %3 the
// user, %4 the machine, %5 the program of the save that replaced it.
inline constexpr const char* kHistoryEntryText =
    "Nr. %1   %2   Bruger: %3   Maskine: %4   Program: %5";
// Before an entry's changes: what the save that replaced the setup changed.
inline constexpr const char* kHistoryChangesHeading = "Ændret ved den næste gemning:";
inline constexpr const char* kHistoryNoChangesText = "Den næste gemning ændrede ingen værdier.";
inline constexpr const char* kGenerationUnreadableText = "Filen kunne ikke læses.";
// After "Hent ind": where a value of the setup cannot be taken, the reasons
// follow, one a line; where the table already holds every value; where the
// table has no rows, %1 the load button's text; and where the setup's file,
// %1, cannot be read.
inline constexpr const char* kTakeInRefusedMessage =
    "Værdierne fra det valgte setup er ikke hentet ind, og tabellen er ikke ændret:";
inline constexpr const char* kTakeInNothingMessage =
    "Tabellen har allerede alle værdierne fra det valgte setup.";
inline constexpr const char* kTakeInEmptyTableMessage =
    "Tabellen er tom. Tryk på \"%1\" først, og hent så det tidligere setup ind.";
inline constexpr const char* kGenerationNotReadMessage =
    "Det valgte setup %1 kunne ikke læses. Tabellen er ikke ændret.";

// The grid's column titles.
inline constexpr const char* kKeyColumnTitle = "Felt";
inline constexpr const char* kValidColumnTitle = "Ok";
inline constexpr const char* kInfoColumnTitle = "FeltInfo / Standard værdier";
inline constexpr const char* kValueColumnTitle = "Data / værdi";

// The line in the grid's area while the grid has no rows (a first start),
// whether the setup file lies in the program's folder or not; %1 stands for
// the load button's text.
inline constexpr const char* kEmptyGridFileThereText =
    "Tabellen er tom. PELRAX_INTG.json ligger i programmets mappe: tryk på \"%1\" for at "
    "indlæse den.";
inline constexpr const char* kEmptyGridFileMissingText =
    "Tabellen er tom, og PELRAX_INTG.json findes ikke i programmets mappe. Læg filen der, og "
    "tryk på \"%1\".";

// The questions before a command goes ahead.
inline constexpr const char* kLoadQuestion = "Indlæs PELRAX_INTG.JSON Setup fil. ";
inline constexpr const char* kSaveQuestion = "Gem og overskriv PELRAX_INTG.JSON Setup fil. ";
// After the save question, where another program changed the setup file
// since this program read or wrote it; No, the default, changes nothing.
inline constexpr const char* kSetupFileChangedQuestion =
    "PELRAX_INTG.json er ændret af et andet program, siden den blev indlæst. Vil du skrive over "
    "ændringen? Svar Nej for at beholde filen, som den er.";
// The save question's details: what Gem changes in the setup file as it is
// now, one line each after the heading.
inline constexpr const char* kSaveChangesHeading = "Gem ændrer dette i PELRAX_INTG.json:";
inline constexpr const char* kSaveChangesNoneText =
    "Gem ændrer ingen værdier i PELRAX_INTG.json, kun datoen i sidste linje.";
inline constexpr const char* kSaveChangesUnknownText =
    "PELRAX_INTG.json kan ikke læses nu, så det kan ikke vises, hvad Gem ændrer.";
// The details of kSetupFileChangedQuestion: three lists, each after its
// heading, the last one of keys.
inline constexpr const char* kOtherProgramChangesHeading =
    "Ændret af det andet program, siden PELRAX_INTG.json blev indlæst eller gemt her:";
inline constexpr const char* kTableChangesHeading = "Ændret i tabellen her:";
inline constexpr const char* kChangedInBothHeading = "Ændret begge steder:";
// A list with nothing in it.
inline constexpr const char* kNoChangesLine = "(ingen)";

// The messages a command shows.
inline constexpr const char* kSavedMessage =
    "PELRAX_INTG.JSON filen er udlæst, kontroller setup sammen med PELRAX_INTG og en Dankort "
    "terminal.";
// Where another PELRAX_JSON, the window or the console, held the setup file
// for its own save all the time that the save waited.
inline constexpr const char* kOtherSaveRunningMessage =
    "Et andet PELRAX_JSON gemmer PELRAX_INTG.json lige nu. Intet er skrevet. Prøv igen om lidt.";
// Where another program changed the setup file while a command ran that
// could ask nobody whether to write over the change.
inline constexpr const char* kChangedDuringRunMessage =
    "PELRAX_INTG.json blev ændret af et andet program, mens kommandoen kørte. Intet er skrevet. "
    "Kør kommandoen igen.";
// On a line of its own after kSavedMessage where the backup could not take
// the file that the save replaced, followed by the system's reason.
inline constexpr const char* kBackupNotReplacedNotice =
    "PELRAX_INTG.json.bak indeholder stadig et ældre setup: ";
// On a line of its own after the system's text and the path, where another
// program holds the setup file all the time a save tries to replace it.
inline constexpr const char* kSetupFileHeldAdvice =
    "PELRAX_INTG.json bruges af et andet program, og intet er gemt. Luk det andet program, eller "
    "vent til det er færdigt, og gem så igen.";
// In the error box where a save could put no setup file back, before the
// path of the file that holds the new setup.
inline constexpr const char* kNewContentKeptText = "Det nye setup er gemt som ";
// In the error box in the place of the system's text, where another program
// undid a save or kept it from its end; the setup file's path and the file
// that holds the new setup follow.
inline constexpr const char* kSetupFileGoneMessage =
    "PELRAX_INTG.json blev fjernet eller omdøbt af et andet program, mens den blev gemt, og er "
    "ikke lavet igen. Læg filen tilbage, og gem igen, eller omdøb den nye fil til "
    "PELRAX_INTG.json";
inline constexpr const char* kNewFileGoneMessage =
    "Et andet program, måske et antivirusprogram, fjernede den nye fil, før den kom på plads. "
    "PELRAX_INTG.json er ikke ændret. Gem igen";
inline constexpr const char* kOtherContentMessage =
    "PELRAX_INTG.json indeholder ikke det nye setup: et andet program har ændret eller fjernet "
    "filen, mens den blev gemt. Kontroller filen, og gem igen";
inline constexpr const char* kNotReadBackMessage =
    "PELRAX_INTG.json kunne ikke læses igen, efter den blev gemt, så det er ikke sikkert, at den "
    "indeholder det nye setup. Kontroller filen, og gem igen";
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
// After a load of a file that holds keys the program does not know (a newer
// reader program's, or one added by hand): %1 the keys, %2 the save button.
inline constexpr const char* kUnknownKeysMessage =
    "PELRAX_INTG.json har felter, som PELRAX_JSON ikke kender: %1. \"%2\" skriver dem ikke med, "
    "men den gamle fil med dem gemmes som PELRAX_INTG.json.bak.";
// Between the keys of kUnknownKeysMessage, and after the tenth, %1 the
// number of the others.
inline constexpr const char* kKeyListJoint = ", ";
inline constexpr const char* kMoreKeysText = " og %1 andre";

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
// The message box's button that opens its details, and closes them again.
inline constexpr const char* kShowDetailsButtonText = "Vis detaljer…";
inline constexpr const char* kHideDetailsButtonText = "Skjul detaljer…";

// Why a value is marked red, in the value's and the key's tooltip: what the
// value must be, one text per rule that can fail.
inline constexpr const char* kMustBeFilledReason = "Skal udfyldes.";
// %1 the rule's words, the last two joined by kWordsOrWord, the others by ", ".
inline constexpr const char* kMustBeOneOfWordsReason = "Skal være %1.";
inline constexpr const char* kWordsOrWord = " eller ";
// %1 and %2 the rule's lowest and highest number.
inline constexpr const char* kMustBeWithinBoundsReason = "Skal være et helt tal fra %1 til %2.";

// In the tooltip and the screen reader's description of a row whose value
// differs from what the setup file holds: %1 is the file's value (a
// password masked), %2 the save button's text.
inline constexpr const char* kNotSavedFileHasText =
    "Ikke gemt i PELRAX_INTG.json: filen har \"%1\". Tryk på \"%2\" for at gemme værdien.";
// The same where the file has no line for the row's key, %1.
inline constexpr const char* kNotSavedFileLacksText =
    "Ikke gemt i PELRAX_INTG.json: filen har ingen linje med %1. Tryk på \"%2\" for at gemme "
    "værdien.";

// Why a value is marked red when the setup file cannot carry it: the file
// would give back another value than the one saved. %1 names what would be
// lost (the parts below, joined by ", " and " og "), %2 is what the file would
// give back.
inline constexpr const char* kNotCarriedReason =
    "PELRAX_INTG.json kan ikke rumme værdien uændret: %1 går tabt, og filen ville give \"%2\".";
// Why a value that the load took from the file is marked red when the reading
// changed it: %1 is the file's text, %2 the value as loaded, %3 what was lost.
inline constexpr const char* kChangedByReadingReason =
    "I PELRAX_INTG.json står \"%1\", men det indlæses som \"%2\": %3 går tabt. Ret værdien.";
// The parts of a value that the setup file loses.
// Why a value that the load took from the file is marked red when the
// file's bytes are not what the reader reads: %1 the value as loaded.
inline constexpr const char* kSavedAsAnsiReason =
    "PELRAX_INTG.json er ikke gemt som UTF-8 (måske som ANSI, fx af Notesblok), så værdien "
    "indlæses som \"%1\". Skriv værdien igen, og gem.";
// %1 the character, %2 the value as loaded.
inline constexpr const char* kCharacterOutsideSetReason =
    "I PELRAX_INTG.json står tegnet \"%1\", som Windows-1252 ikke har, så værdien indlæses som "
    "\"%2\". Skriv værdien igen uden tegnet, og gem.";
// %1 the control character's name below, %2 the value as loaded.
inline constexpr const char* kControlCharacterInFileReason =
    "I PELRAX_INTG.json står %1 inde i værdien, så den indlæses som \"%2\". Skriv værdien igen, "
    "og gem.";
inline constexpr const char* kEndOfFileMarkName = "tegnet Ctrl+Z (1A)";
inline constexpr const char* kCarriageReturnName = "et linjeskift (CR)";
inline constexpr const char* kLostComma = "komma (,)";
inline constexpr const char* kLostColon = "kolon (:)";
inline constexpr const char* kLostDoubleQuote = "anførselstegn (\")";
inline constexpr const char* kLostLineBreak = "linjeskift";
inline constexpr const char* kLostControlCharacter = "styretegn";
inline constexpr const char* kLostOuterBlanks = "mellemrum først eller sidst";
// %1 stands for the most bytes the value can take.
inline constexpr const char* kLostBeyondLength =
    "alt efter %1 bytes (æ, ø og å fylder 2 bytes hver)";
inline constexpr const char* kLostEndOfLongLine = "alt efter de første 250 bytes af linjen";
inline constexpr const char* kLostSomething = "en del af værdien";
inline constexpr const char* kPartsJoint = ", ";
inline constexpr const char* kLastPartsJoint = " og ";

// The setup file's closing line, before the date and time of writing.
inline constexpr const char* kStampLineText = "JSON Setup er opdateret ";

// The field table's failures, in the error box; the store adds SQLite's own
// words on a last line for whoever supports the till. Where a text says no
// other, %1 stands for the table's file.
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
// %1 stands for the program's folder, here and in kFolderMissingMessage.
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
// %1 stands for the row's key, %2 for the table's file.
inline constexpr const char* kRowGoneMessage =
    "Rækken %1 findes ikke længere i tabellen %2. Indlæs JSON filen igen.";
// A damaged table %1 is moved aside to %2 and a new, empty one made in its
// place; %3 stands for the text of the command that reads the setup file
// again (the load button's).
inline constexpr const char* kDamagedTableReplacedMessage =
    "Tabellen %1 var beskadiget. Den er flyttet til %2, og en ny, tom tabel er lavet. "
    "PELRAX_INTG.json er ikke ændret: tryk på \"%3\" for at indlæse den igen.";
// Where the table %1 and its log could not go aside together to %2, nothing
// moved: %3 stands for the file that could not be moved, %4 for the system's
// reason.
inline constexpr const char* kDamagedTableStaysMessage =
    "Tabellen %1 er beskadiget, men den kunne ikke flyttes til %2, fordi %3 ikke kunne flyttes: "
    "%4. Intet er flyttet eller slettet. Luk PELRAX_JSON og programmer, der måske bruger filen "
    "(fx backup eller antivirus), og start PELRAX_JSON igen. PELRAX_INTG.json er ikke ændret.";
// Where the log went aside to %3 and neither the table %1 could follow to %2
// nor the log come back; %4 stands for the system's reason.
inline constexpr const char* kDamagedTableLogAloneMessage =
    "Tabellen %1 er beskadiget. Dens log er flyttet til %3, men selve tabellen kunne ikke flyttes "
    "til %2 (%4), og loggen kunne ikke flyttes tilbage. Luk PELRAX_JSON, flyt %1 til %2, så "
    "tabellen ligger ved sin log, og start programmet igen. PELRAX_INTG.json er ikke ændret.";

// The console program PELRAX_JSON_KONSOL: its usage, and what it prints
// about a setup file. %1 stands for the setup file's path unless said.
inline constexpr const char* kConsoleUsageText =
    "Brug:\n"
    "  PELRAX_JSON_KONSOL kontroller [MAPPE ...] [FELT=VÆRDI ...] [--mod FIL] [--json]\n"
    "      Kontrollerer PELRAX_INTG.json i hver MAPPE (ellers i programmets egen mappe),\n"
    "      som \"Gem JSON fil\" ville, og skriver intet. FELT=VÆRDI og --mod FIL (en\n"
    "      værdifil) sammenligner også felterne med de ønskede værdier.\n"
    "  PELRAX_JSON_KONSOL kontroller MAPPE --som-skabelon\n"
    "      Skriver kassens værdier som en værdifil; kassens egne felter som kommentarer.\n"
    "  PELRAX_JSON_KONSOL saet FELT=VÆRDI ... | --fra FIL [--mappe MAPPE ...] [--proev] [--json]\n"
    "      Indlæser PELRAX_INTG.json, sætter værdierne og gemmer filen, men kun når\n"
    "      alle felter er i orden, og kun når den ellers ville blive ændret. Den gamle\n"
    "      fil gemmes som PELRAX_INTG.json.bak. Kun ét program gemmer ad gangen.\n"
    "  PELRAX_JSON_KONSOL historik [MAPPE] [--json]\n"
    "      Viser de tidligere setups, som PELRAX_INTG.historik ved siden af filen\n"
    "      gemmer, det nyeste som nr. 1: hvornår, af hvem og med hvilket program der\n"
    "      blev gemt over det, og hvad der blev ændret.\n"
    "  PELRAX_JSON_KONSOL gendan N [--mappe MAPPE] [--proev] [--json]\n"
    "      Gemmer tidligere setup nr. N som PELRAX_INTG.json igen, som saet gemmer;\n"
    "      det setup, der erstattes, bliver selv et tidligere setup.\n"
    "  PELRAX_JSON_KONSOL --help\n"
    "\n"
    "  En værdifil er UTF-8 med én FELT=VÆRDI pr. linje; tomme linjer og linjer, der\n"
    "  begynder med #, springes over.\n"
    "  --mapper LISTE  tager også mapperne i filen LISTE, én pr. linje.\n"
    "  --kort   skriver én kort linje pr. kasse.\n"
    "  --csv FIL  skriver hvert felt, der afviger eller fejler, i FIL til et regneark.\n"
    "  --proev  gør alt undtagen at skrive, og fortæller, hvad der ville blive ændret.\n"
    "  --json   skriver ét JSON-objekt i stedet for linjer.\n"
    "\n"
    "Slutkoder: 0 alle felter er i orden (og for saet og gendan: filen er skrevet\n"
    "eller havde allerede værdierne), 1 et felt er ikke i orden eller afviger fra\n"
    "det ønskede, og intet er skrevet, 2 setup filen kunne ikke læses eller skrives,\n"
    "eller et andet program ændrede eller gemte den samtidig, og intet er skrevet,\n"
    "3 forkert brug. For flere kasser er slutkoden den højeste af kassernes.\n";
// Before the usage text when the command line is not understood.
inline constexpr const char* kConsoleWrongUseMessage =
    "Kommandolinjen er ikke forstået. Se brugen herunder.";
// The same in the JSON object, which holds the usage text under "brug".
inline constexpr const char* kConsoleWrongUseJsonMessage =
    "Kommandolinjen er ikke forstået. Se brugen under \"brug\".";
// A folder given as "" (an unset variable of a script): the program would
// otherwise check the folder it was started in.
inline constexpr const char* kConsoleEmptyFolderMessage =
    "Mappen er tom (\"\"). Angiv mappen med PELRAX_INTG.json, eller udelad den for programmets "
    "egen mappe.";
// A folder whose given name holds a double quote: on Windows a folder that
// ends in \" in a script takes the rest of the command line into its name.
inline constexpr const char* kConsoleFolderWithQuoteMessage =
    "Mappen \"%1\" indeholder et anførselstegn. En mappe, der slutter med \\\" i et script, tager "
    "resten af kommandolinjen med: skriv mappen uden \\ til sidst, eller brug --mapper LISTE.";
// %1 the argument's place on the command line, from 1 after the program.
inline constexpr const char* kConsoleArgumentNotUtf8Message =
    "Argument nr. %1 er ikke UTF-8 og er ikke brugt. Gem scriptet som UTF-8, og prøv igen. "
    "Intet er skrevet.";
// %1 the key, %2 its value, %3 why it is not valid.
inline constexpr const char* kConsoleRowFailsLine = "Fejl: %1 = \"%2\": %3";
// %1 the number of keys, %2 the file.
inline constexpr const char* kConsoleAllValidSummary = "Alle %1 felter i %2 er i orden.";
// %1 the failing keys, %2 all keys, %3 the file.
inline constexpr const char* kConsoleSomeInvalidSummary = "%1 af %2 felter i %3 er ikke i orden.";
// What a value that is not an integer adds to the reason of its key's rule.
inline constexpr const char* kConsoleNotAnIntegerText = "Værdien er ikke et helt tal.";
inline constexpr const char* kConsoleSetupFileMissingMessage = "Setup filen %1 findes ikke.";
inline constexpr const char* kConsoleSetupFileNotOpenedMessage =
    "Setup filen %1 kan ikke åbnes: et andet program holder den åben, eller brugeren må ikke "
    "læse den. Prøv igen, når PELRAX_INTG er lukket.";
inline constexpr const char* kConsoleSetupFileNotReadMessage =
    "Setup filen %1 kunne ikke læses til ende. Prøv igen.";
// %2 the system's reason, which ends in the file's path in square brackets.
inline constexpr const char* kConsoleSetupFileNotWrittenMessage =
    "Setup filen %1 kunne ikke gemmes og er ikke ændret: %2";
// %1 a key, %2 the old value, %3 the new one: a change written, one that a
// trial would write, and one that was not written.
inline constexpr const char* kConsoleChangeLine = "%1: \"%2\" → \"%3\"";
inline constexpr const char* kConsoleTrialChangeLine = "%1: \"%2\" → \"%3\" (ville blive ændret)";
inline constexpr const char* kConsoleUnwrittenChangeLine = "%1: \"%2\" → \"%3\" (ikke skrevet)";
// %1 the keys of the file that the program does not know.
inline constexpr const char* kConsoleUnknownKeysLine =
    "Ukendte felter i PELRAX_INTG.json, som ikke skrives med, når filen gemmes (de bliver i "
    "PELRAX_INTG.json.bak): %1";
// kontroller with wanted values: %1 the key, %2 its value, %3 the one wanted.
inline constexpr const char* kConsoleDiffersLine = "Afviger: %1 = \"%2\", ønsket \"%3\"";
inline constexpr const char* kConsoleSecretDiffersLine = "Afviger: %1 (værdien vises ikke)";
// %1 the values that differ, %2 those wanted, %3 the file.
inline constexpr const char* kConsoleWantedSummary = "%1 af %2 ønskede værdier afviger i %3.";
inline constexpr const char* kConsoleAllAsWantedSummary = "Alle %1 ønskede værdier står i %2.";
// One line per till (--kort, and for many tills): %1 the file, %2 keys or
// a reason.
inline constexpr const char* kConsoleBriefInOrder = "%1: i orden";
inline constexpr const char* kConsoleBriefDiffers = "%1: afviger: %2";
inline constexpr const char* kConsoleBriefFails = "%1: fejler: %2";
inline constexpr const char* kConsoleBriefFailed = "%1: %2";
inline constexpr const char* kConsoleBriefWritten = "%1: skrevet: %2";
inline constexpr const char* kConsoleBriefUnchanged = "%1: har allerede værdierne";
inline constexpr const char* kConsoleBriefTrial = "%1: ville ændre: %2";
inline constexpr const char* kConsoleBriefNotWritten = "%1: ikke skrevet: %2";
// After the lines of many tills: %1 the tills, %2 in order, %3 with a value
// that differs or fails, %4 whose file could not be read or written.
inline constexpr const char* kConsoleTillsSummary =
    "%1 kasser: %2 i orden, %3 afviger eller har fejl i et felt, %4 kunne ikke læses eller "
    "skrives.";
// The report for a spreadsheet (--csv): its header, and the reason of a
// value that differs from the one wanted.
inline constexpr const char* kCsvHeader = "Kasse;Felt;Værdi;Ønsket værdi;Årsag";
inline constexpr const char* kCsvDiffersReason = "Afviger fra den ønskede værdi.";
// A report file that cannot be written: %1 the file, %2 the system's reason.
inline constexpr const char* kConsoleReportNotWrittenMessage =
    "Rapporten %1 kunne ikke skrives: %2";
// Above a till's values as a values file (kontroller --som-skabelon): %1 the
// setup file.
inline constexpr const char* kTemplateHeader =
    "# Værdier fra %1, til PELRAX_JSON_KONSOL saet --fra FIL og kontroller --mod FIL.\n"
    "# Kassens egne felter står som kommentarer: udfyld dem, eller lad dem stå.\n";
// Where saet finds that the file holds the values already.
inline constexpr const char* kConsoleNothingToChangeMessage =
    "PELRAX_INTG.json har allerede disse værdier. Intet er skrevet, og intet skulle ændres.";
// The last line of saet --proev where every row passes.
inline constexpr const char* kConsoleTrialWouldWriteMessage =
    "Prøvekørsel: intet er skrevet. Uden --proev ville PELRAX_INTG.json blive gemt med "
    "ændringerne ovenfor.";
inline constexpr const char* kConsoleTrialNothingToChangeMessage =
    "Prøvekørsel: intet er skrevet. PELRAX_INTG.json har allerede disse værdier.";
inline constexpr const char* kConsoleNotWrittenMessage =
    "PELRAX_INTG.json er ikke ændret. Ret værdierne, og prøv igen.";
// The same after a fault in the command itself (not FELT=VÆRDI, an unknown
// key, a note row, a key twice).
inline constexpr const char* kConsoleNotWrittenWrongUseMessage =
    "PELRAX_INTG.json er ikke ændret. Ret kommandolinjen, og prøv igen.";
// Before a fault of a line of a values file: %1 the file, %2 the line.
inline constexpr const char* kConsoleFileLineText = "%1, linje %2: ";
inline constexpr const char* kConsoleLineNotUtf8Message =
    "Linjen er ikke UTF-8. Gem filen som UTF-8, og prøv igen.";
// A values file or a list of folders that cannot be read: %1 the file.
inline constexpr const char* kConsoleFileNotReadMessage =
    "Filen %1 kunne ikke læses. Intet er læst eller skrevet.";
// historik: a line per earlier setup, %1 its number (1 the newest), %2 the
// time of the save that replaced it, %3 the user, %4 the machine, %5 the
// program of that save; then its changes, indented, each as
// kValueChangedText and its kin word them.
inline constexpr const char* kConsoleHistoryLine = "%1  %2  %3  %4  %5";
inline constexpr const char* kConsoleHistoryChangeLine = "    %1";
inline constexpr const char* kConsoleHistoryNoChangesLine = "    (ingen ændringer)";
// %1 the file name of the earlier setup.
inline constexpr const char* kConsoleHistoryNotReadLine = "    (filen %1 kan ikke læses)";
// Where the setup after it cannot be read.
inline constexpr const char* kConsoleHistoryChangesUnknownLine =
    "    (ændringerne kendes ikke: det nyere setup kan ikke læses)";
// For a time, user, machine or program that the info file does not give.
inline constexpr const char* kConsoleHistoryUnknownInfo = "(ukendt)";
// The last line: %1 how many earlier setups there are, %2 the folder, %3
// how many are kept.
inline constexpr const char* kConsoleHistorySummary =
    "Tidligere setups: %1, i %2. De nyeste %3 gemmes.";
// %1 the setup file, %2 the folder, %3 how many are kept.
inline constexpr const char* kConsoleNoHistoryMessage =
    "Der er ingen tidligere setups af %1 endnu. Når filen gemmes med ændringer, gemmes den "
    "gamle i %2 (de nyeste %3).";
// gendan N where N is not a whole number from 1: %1 as given.
inline constexpr const char* kConsoleGenerationNumberMessage =
    "\"%1\" er ikke nummeret på et tidligere setup. Angiv et helt tal fra 1 (det nyeste), som "
    "historik viser det.";
// %1 the number given, %2 how many earlier setups there are, %3 the folder.
inline constexpr const char* kConsoleNoSuchGenerationMessage =
    "Der er intet tidligere setup nr. %1. Tidligere setups i %3: %2. Kør historik for at se dem. "
    "Intet er skrevet.";
// %1 the number, %2 the earlier setup's file.
inline constexpr const char* kConsoleGenerationNotReadMessage =
    "Tidligere setup nr. %1 (%2) kunne ikke læses. Intet er skrevet.";
// A value of the earlier setup that the reading of its file changes: %1 the
// key, %2 the number, %3 why.
inline constexpr const char* kConsoleGenerationValueLine = "Fejl: %1 i setup nr. %2: %3";
// The last line after them: %1 the number.
inline constexpr const char* kConsoleGenerationNotRestoredMessage =
    "PELRAX_INTG.json er ikke ændret: setup nr. %1 indlæses ikke, som det blev gemt. Sæt "
    "værdierne med saet i stedet.";
// The history of earlier setups (PELRAX_INTG.historik). The labels of a
// generation's info file, before ": " and the value.
inline constexpr const char* kGenerationTimeLabel = "Tid";
inline constexpr const char* kGenerationUserLabel = "Bruger";
inline constexpr const char* kGenerationMachineLabel = "Maskine";
inline constexpr const char* kGenerationProgramLabel = "Program";
// On a line of its own after kSavedMessage where the setup replaced could
// not be kept in the history, followed by the system's reason.
inline constexpr const char* kGenerationNotKeptNotice =
    "Det tidligere setup kunne ikke gemmes i PELRAX_INTG.historik: ";
// One difference between two setups. %1 the key, %2 the value before, %3
// the value after.
inline constexpr const char* kValueChangedText = "%1: %2 → %3";
inline constexpr const char* kKeyAddedText = "%1: tilføjet, %2";
inline constexpr const char* kKeyGoneText = "%1: fjernet, var %2";
// The same for the password, whose values are never shown.
inline constexpr const char* kSecretChangedText = "%1: ændret";
inline constexpr const char* kSecretAddedText = "%1: tilføjet";
inline constexpr const char* kSecretGoneText = "%1: fjernet";
// A value that is empty, where a difference shows it.
inline constexpr const char* kEmptyValueText = "(tom)";
// The faults of a FELT=VÆRDI given to saet; nothing is then written.
// %1 the argument as given.
inline constexpr const char* kConsoleNotAnAssignmentMessage =
    "\"%1\" er ikke på formen FELT=VÆRDI.";
// %1 the key given, %2 the nearest keys that the setup file has.
inline constexpr const char* kConsoleUnknownKeyMessage =
    "Feltet \"%1\" findes ikke i PELRAX_INTG.json. Mente du %2?";
// Between the last two of the nearest keys.
inline constexpr const char* kConsoleOrWord = " eller ";
inline constexpr const char* kConsoleNoteRowMessage =
    "\"%1\" er en note med vejledning og kan ikke ændres.";
inline constexpr const char* kConsoleKeyTwiceMessage =
    "Feltet %1 er angivet mere end én gang. Angiv det én gang.";
// %2 the value's length in characters, %3 the most the file takes.
inline constexpr const char* kConsoleValueTooLongMessage =
    "Værdien til %1 er %2 tegn lang, men der er kun plads til %3 tegn.";
// %2 the character's place in the value, %3 the character (a star for the
// password's).
inline constexpr const char* kConsoleCharacterOutsideSetMessage =
    "Tegn nr. %2 i værdien til %1 (\"%3\") kan ikke gemmes i PELRAX_INTG.json, som kun har "
    "tegnene fra Windows-1252. Brug et andet tegn.";

}  // namespace pelrax
