// The program's fixed texts and the window's size, letter for letter and
// pixel for pixel, in one table: a slip in text/danish_texts.h or
// ui/window_size.h fails here, and every other test takes them from there.
// A constant added to either header without its row fails here too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <regex>
#include <set>
#include <string>

#include "rules/rule_definitions.h"
#include "text/danish_texts.h"
#include "text/program_version.h"
#include "ui/window_size.h"

namespace pelrax {
namespace {

// One row of the table, and one test of its own. The same row serves two checks: its two texts are
// compared with each other, and its name is looked up when the headers are scanned for constants.
// A row may also stand for a text that no single constant holds, such as YesNoRuleReason, because
// the scan asks only whether a declared constant has a row, not whether a row has a constant.
struct FixedText {
  // The constant's name without its leading k, spelt exactly as in the header, since the scan
  // compares the two letter for letter. It also ends the test's name, so it must be unique in the
  // table and hold only letters, digits and underscores, as GoogleTest demands of parameter names.
  // It points to a string literal, so it stays valid for the whole run when GoogleTest copies the
  // row.
  const char* name;
  // What the program uses. It is a std::string so that texts, a single character, numbers and
  // composed reasons fit in one column, and so that the comparison is by content and not by
  // address. The full stop of the error box becomes a string of one character through
  // std::string(1, c), and a size goes through std::to_string: 1008 becomes "1008".
  std::string actual;
  // What the program must use, written out by hand; taking it from the constant would make the
  // comparison pass whatever the header says. Only the version at the end of the caption comes
  // from a macro. For the sizes the digits can be checked against each other: the buttons start at
  // 4, 167, 330 and 493, steps of 163, which is a width of 125 and a gap of 38. The top of 4 and
  // the height of 35 end at 39, within the bar's 43.
  std::string expected;  // UTF-8; a size as its decimal digits
};

// GoogleTest finds this function by the type of its argument, so it must stay in the same
// namespace as FixedText. Without it a row would be printed as the raw bytes of the struct, which
// say nothing to a reader and hold a pointer that can differ from run to run. The name is enough
// here, because a failed comparison prints both texts itself.
void PrintTo(const FixedText& row, std::ostream* out) {
  *out << row.name;
}

// The order of the rows has no effect; they are grouped for reading. Placeholders such as %1 stand
// unfilled, since the constants are templates. The exception is the five rule reasons, which
// RuleReason has already filled in: the template "Skal være et helt tal fra %1 til %2." must come
// out for the popup position as "Skal være et helt tal fra 0 til 4000." These rows are built
// during static initialisation, before the first test, and FindRule must know each rule named
// here, since its result is dereferenced on the spot.
const FixedText kFixedTexts[] = {
    // The caption ends in the project's version, as the build gives it.
    {"MainWindowCaption", kMainWindowCaption,
     std::string("PELRAX INTG v. 1.14 #01.05   JSON fil setup  ") + PELRAX_PROGRAM_VERSION},
    {"ExitButtonText", kExitButtonText, "Afslut"},
    {"LoadButtonText", kLoadButtonText, "Indlæs JSON fil"},
    {"SaveButtonText", kSaveButtonText, "Gem JSON fil"},
    {"HistoryButtonText", kHistoryButtonText, "Historik"},

    {"HistoryDialogCaption", kHistoryDialogCaption, "Historik – PELRAX_INTG.json"},
    {"HistoryIntroText", kHistoryIntroText,
     "Hver gang PELRAX_INTG.json gemmes med ændringer, gemmes det tidligere setup i "
     "PELRAX_INTG.historik. Det nyeste står øverst. Vælg et setup, og tryk på \"%1\" for at hente "
     "dets værdier ind i tabellen. Filen ændres først, når du trykker på \"%2\"."},
    {"NoHistoryText", kNoHistoryText,
     "Der er endnu ingen tidligere setup i PELRAX_INTG.historik. Et setup gemmes der, hver gang "
     "\"%1\" ændrer PELRAX_INTG.json."},
    {"TakeInButtonText", kTakeInButtonText, "Hent ind"},
    {"CloseButtonText", kCloseButtonText, "Luk"},
    {"HistoryEntryText", kHistoryEntryText, "Nr. %1   %2   Bruger: %3   Maskine: %4   Program: %5"},
    {"HistoryChangesHeading", kHistoryChangesHeading, "Ændret ved den næste gemning:"},
    {"HistoryNoChangesText", kHistoryNoChangesText, "Den næste gemning ændrede ingen værdier."},
    {"GenerationUnreadableText", kGenerationUnreadableText, "Filen kunne ikke læses."},
    {"TakeInRefusedMessage", kTakeInRefusedMessage,
     "Værdierne fra det valgte setup er ikke hentet ind, og tabellen er ikke ændret:"},
    {"TakeInNothingMessage", kTakeInNothingMessage,
     "Tabellen har allerede alle værdierne fra det valgte setup."},
    {"TakeInEmptyTableMessage", kTakeInEmptyTableMessage,
     "Tabellen er tom. Tryk på \"%1\" først, og hent så det tidligere setup ind."},
    {"GenerationNotReadMessage", kGenerationNotReadMessage,
     "Det valgte setup %1 kunne ikke læses. Tabellen er ikke ændret."},

    {"KeyColumnTitle", kKeyColumnTitle, "Felt"},
    {"ValidColumnTitle", kValidColumnTitle, "Ok"},
    {"InfoColumnTitle", kInfoColumnTitle, "FeltInfo / Standard værdier"},
    {"ValueColumnTitle", kValueColumnTitle, "Data / værdi"},

    {"EmptyGridFileThereText", kEmptyGridFileThereText,
     "Tabellen er tom. PELRAX_INTG.json ligger i programmets mappe: tryk på \"%1\" for at "
     "indlæse den."},
    {"EmptyGridFileMissingText", kEmptyGridFileMissingText,
     "Tabellen er tom, og PELRAX_INTG.json findes ikke i programmets mappe. Læg filen der, og "
     "tryk på \"%1\"."},

    {"LoadQuestion", kLoadQuestion, "Indlæs PELRAX_INTG.JSON Setup fil. "},
    {"SaveQuestion", kSaveQuestion, "Gem og overskriv PELRAX_INTG.JSON Setup fil. "},
    {"SetupFileChangedQuestion", kSetupFileChangedQuestion,
     "PELRAX_INTG.json er ændret af et andet program, siden den blev indlæst. Vil du skrive over "
     "ændringen? Svar Nej for at beholde filen, som den er."},
    {"SaveChangesHeading", kSaveChangesHeading, "Gem ændrer dette i PELRAX_INTG.json:"},
    {"SaveChangesNoneText", kSaveChangesNoneText,
     "Gem ændrer ingen værdier i PELRAX_INTG.json, kun datoen i sidste linje."},
    {"SaveChangesUnknownText", kSaveChangesUnknownText,
     "PELRAX_INTG.json kan ikke læses nu, så det kan ikke vises, hvad Gem ændrer."},
    {"OtherProgramChangesHeading", kOtherProgramChangesHeading,
     "Ændret af det andet program, siden PELRAX_INTG.json blev indlæst eller gemt her:"},
    {"TableChangesHeading", kTableChangesHeading, "Ændret i tabellen her:"},
    {"ChangedInBothHeading", kChangedInBothHeading, "Ændret begge steder:"},
    {"NoChangesLine", kNoChangesLine, "(ingen)"},

    {"OtherSaveRunningMessage", kOtherSaveRunningMessage,
     "Et andet PELRAX_JSON gemmer PELRAX_INTG.json lige nu. Intet er skrevet. Prøv igen om lidt."},
    {"ChangedDuringRunMessage", kChangedDuringRunMessage,
     "PELRAX_INTG.json blev ændret af et andet program, mens kommandoen kørte. Intet er skrevet. "
     "Kør kommandoen igen."},
    {"SavedMessage", kSavedMessage,
     "PELRAX_INTG.JSON filen er udlæst, kontroller setup sammen med PELRAX_INTG og en Dankort "
     "terminal."},
    {"BackupNotReplacedNotice", kBackupNotReplacedNotice,
     "PELRAX_INTG.json.bak indeholder stadig et ældre setup: "},
    {"GenerationTimeLabel", kGenerationTimeLabel, "Tid"},
    {"GenerationUserLabel", kGenerationUserLabel, "Bruger"},
    {"GenerationMachineLabel", kGenerationMachineLabel, "Maskine"},
    {"GenerationProgramLabel", kGenerationProgramLabel, "Program"},
    {"GenerationNotKeptNotice", kGenerationNotKeptNotice,
     "Det tidligere setup kunne ikke gemmes i PELRAX_INTG.historik: "},
    {"ValueChangedText", kValueChangedText, "%1: %2 → %3"},
    {"KeyAddedText", kKeyAddedText, "%1: tilføjet, %2"},
    {"KeyGoneText", kKeyGoneText, "%1: fjernet, var %2"},
    {"SecretChangedText", kSecretChangedText, "%1: ændret"},
    {"SecretAddedText", kSecretAddedText, "%1: tilføjet"},
    {"SecretGoneText", kSecretGoneText, "%1: fjernet"},
    {"EmptyValueText", kEmptyValueText, "(tom)"},
    {"SetupFileHeldAdvice", kSetupFileHeldAdvice,
     "PELRAX_INTG.json bruges af et andet program, og intet er gemt. Luk det andet program, eller "
     "vent til det er færdigt, og gem så igen."},
    {"NewContentKeptText", kNewContentKeptText, "Det nye setup er gemt som "},
    {"SetupFileGoneMessage", kSetupFileGoneMessage,
     "PELRAX_INTG.json blev fjernet eller omdøbt af et andet program, mens den blev gemt, og er "
     "ikke lavet igen. Læg filen tilbage, og gem igen, eller omdøb den nye fil til "
     "PELRAX_INTG.json"},
    {"NewFileGoneMessage", kNewFileGoneMessage,
     "Et andet program, måske et antivirusprogram, fjernede den nye fil, før den kom på plads. "
     "PELRAX_INTG.json er ikke ændret. Gem igen"},
    {"OtherContentMessage", kOtherContentMessage,
     "PELRAX_INTG.json indeholder ikke det nye setup: et andet program har ændret eller fjernet "
     "filen, mens den blev gemt. Kontroller filen, og gem igen"},
    {"NotReadBackMessage", kNotReadBackMessage,
     "PELRAX_INTG.json kunne ikke læses igen, efter den blev gemt, så det er ikke sikkert, at den "
     "indeholder det nye setup. Kontroller filen, og gem igen"},
    {"InvalidRowsMessage", kInvalidRowsMessage,
     "Der er fejl i et eller flere felter, se markering og ret fejlen."},
    {"EmptyTableMessage", kEmptyTableMessage, "Tabellen er tom. Indlæs JSON filen før den gemmes."},
    {"FileNotFoundMessage", kFileNotFoundMessage, "Fil er ikke fundet"},
    {"FileHeldMessage", kFileHeldMessage,
     "PELRAX_INTG.json bruges af et andet program og kan ikke læses lige nu. Felterne viser kun "
     "standardværdierne, så gem ikke nu. Luk det andet program, eller vent til det er færdigt, og "
     "tryk så på \"%1\" igen."},
    {"FileNoAccessMessage", kFileNoAccessMessage,
     "PELRAX_INTG.json findes, men brugeren har ikke ret til at læse den. Felterne viser kun "
     "standardværdierne, så gem ikke nu. Giv brugeren ret til at læse filen, og tryk så på \"%1\" "
     "igen."},
    {"FileNotOpenedMessage", kFileNotOpenedMessage,
     "PELRAX_INTG.json kunne ikke åbnes: %1. Felterne viser kun standardværdierne, så gem ikke nu. "
     "Tryk på \"%2\" for at prøve igen."},
    {"FileNotLoadedMessage", kFileNotLoadedMessage, "JSON filen kunne ikke indlæses. "},
    {"UnknownKeysMessage", kUnknownKeysMessage,
     "PELRAX_INTG.json har felter, som PELRAX_JSON ikke kender: %1. \"%2\" skriver dem ikke med, "
     "men den gamle fil med dem gemmes som PELRAX_INTG.json.bak."},
    {"KeyListJoint", kKeyListJoint, ", "},
    {"MoreKeysText", kMoreKeysText, " og %1 andre"},
    {"ErrorBoxFullStop", std::string(1, kErrorBoxFullStop), "."},

    {"WarningCaption", kWarningCaption, "Advarsel"},
    {"ErrorCaption", kErrorCaption, "Fejl"},
    {"InformationCaption", kInformationCaption, "Information"},
    {"ConfirmCaption", kConfirmCaption, "Bekræft"},
    {"YesButtonText", kYesButtonText, "Ja"},
    {"NoButtonText", kNoButtonText, "Nej"},
    {"OkButtonText", kOkButtonText, "OK"},
    {"CancelButtonText", kCancelButtonText, "Afbryd"},
    {"HelpButtonText", kHelpButtonText, "Hjælp"},
    {"AllButtonText", kAllButtonText, "Alle"},
    {"NoToAllButtonText", kNoToAllButtonText, "Nej til alle"},
    {"YesToAllButtonText", kYesToAllButtonText, "Ja til alle"},
    {"ShowDetailsButtonText", kShowDetailsButtonText, "Vis detaljer…"},
    {"HideDetailsButtonText", kHideDetailsButtonText, "Skjul detaljer…"},

    {"MustBeFilledReason", kMustBeFilledReason, "Skal udfyldes."},
    {"MustBeOneOfWordsReason", kMustBeOneOfWordsReason, "Skal være %1."},
    {"WordsOrWord", kWordsOrWord, " eller "},
    {"MustBeWithinBoundsReason", kMustBeWithinBoundsReason, "Skal være et helt tal fra %1 til %2."},
    // Each rule's reason as its bounds or words fill it in.
    {"YesNoRuleReason", RuleReason(*FindRule(kRuleYesNo)), "Skal være J eller N."},
    {"ReceiptFormatRuleReason", RuleReason(*FindRule(kRuleReceiptFormat)),
     "Skal være TXT, XML, ZQE eller JSON."},
    {"PopupPositionRuleReason", RuleReason(*FindRule(kRulePopupPosition)),
     "Skal være et helt tal fra 0 til 4000."},
    {"MinimizeDelayRuleReason", RuleReason(*FindRule(kRuleMinimizeDelay)),
     "Skal være et helt tal fra 200 til 20000."},
    {"ReadDelayRuleReason", RuleReason(*FindRule(kRuleReadDelay)),
     "Skal være et helt tal fra 50 til 1000."},

    {"NotSavedFileHasText", kNotSavedFileHasText,
     "Ikke gemt i PELRAX_INTG.json: filen har \"%1\". Tryk på \"%2\" for at gemme værdien."},
    {"NotSavedFileLacksText", kNotSavedFileLacksText,
     "Ikke gemt i PELRAX_INTG.json: filen har ingen linje med %1. Tryk på \"%2\" for at gemme "
     "værdien."},
    {"NotCarriedReason", kNotCarriedReason,
     "PELRAX_INTG.json kan ikke rumme værdien uændret: %1 går tabt, og filen ville give \"%2\"."},
    {"ChangedByReadingReason", kChangedByReadingReason,
     "I PELRAX_INTG.json står \"%1\", men det indlæses som \"%2\": %3 går tabt. Ret værdien."},
    {"SavedAsAnsiReason", kSavedAsAnsiReason,
     "PELRAX_INTG.json er ikke gemt som UTF-8 (måske som ANSI, fx af Notesblok), så værdien "
     "indlæses som \"%1\". Skriv værdien igen, og gem."},
    {"CharacterOutsideSetReason", kCharacterOutsideSetReason,
     "I PELRAX_INTG.json står tegnet \"%1\", som Windows-1252 ikke har, så værdien indlæses som "
     "\"%2\". Skriv værdien igen uden tegnet, og gem."},
    {"ControlCharacterInFileReason", kControlCharacterInFileReason,
     "I PELRAX_INTG.json står %1 inde i værdien, så den indlæses som \"%2\". Skriv værdien igen, "
     "og gem."},
    {"EndOfFileMarkName", kEndOfFileMarkName, "tegnet Ctrl+Z (1A)"},
    {"CarriageReturnName", kCarriageReturnName, "et linjeskift (CR)"},
    {"LostComma", kLostComma, "komma (,)"},
    {"LostColon", kLostColon, "kolon (:)"},
    {"LostDoubleQuote", kLostDoubleQuote, "anførselstegn (\")"},
    {"LostLineBreak", kLostLineBreak, "linjeskift"},
    {"LostControlCharacter", kLostControlCharacter, "styretegn"},
    {"LostOuterBlanks", kLostOuterBlanks, "mellemrum først eller sidst"},
    {"LostBeyondLength", kLostBeyondLength, "alt efter %1 bytes (æ, ø og å fylder 2 bytes hver)"},
    {"LostEndOfLongLine", kLostEndOfLongLine, "alt efter de første 250 bytes af linjen"},
    {"LostSomething", kLostSomething, "en del af værdien"},
    {"PartsJoint", kPartsJoint, ", "},
    {"LastPartsJoint", kLastPartsJoint, " og "},

    {"StampLineText", kStampLineText, "JSON Setup er opdateret "},

    {"TableInUseMessage", kTableInUseMessage,
     "Tabellen %1 bruges af et andet program. Måske kører PELRAX_JSON allerede fra denne mappe: "
     "luk i så fald det andet PELRAX_JSON-vindue, og start programmet igen."},
    {"TableFileHeldMessage", kTableFileHeldMessage,
     "Filen %1 bruges af et andet program, fx et backup- eller antivirusprogram eller et andet "
     "PELRAX_JSON-vindue. Luk det andet program, eller vent til det er færdigt, og start "
     "PELRAX_JSON "
     "igen."},
    {"FolderNotWritableMessage", kFolderNotWritableMessage,
     "Der kan ikke skrives i mappen %1. PELRAX_JSON skal ligge i en mappe, som brugeren kan "
     "skrive i, ved siden af PELRAX_INTG.json. Flyt programmet dertil, og start det igen."},
    {"FileNotWritableMessage", kFileNotWritableMessage,
     "Filen %1 er skrivebeskyttet, eller brugeren har ikke ret til at læse og skrive den, så "
     "tabellen PELRAX_JSON kan ikke bruges. Fjern skrivebeskyttelsen, eller giv brugeren ret til "
     "filen, og start PELRAX_JSON igen."},
    {"FolderMissingMessage", kFolderMissingMessage,
     "Mappen %1 findes ikke. Start PELRAX_JSON fra mappen med PELRAX_INTG.json."},
    {"DiskFullMessage", kDiskFullMessage,
     "Disken er fuld, så tabellen %1 kan ikke gemme ændringen. Frigør plads på disken, og prøv "
     "igen."},
    {"TableFailedMessage", kTableFailedMessage,
     "Tabellen %1 kunne ikke læses eller skrives. Luk PELRAX_JSON, og start programmet igen."},
    {"TableClosedMessage", kTableClosedMessage,
     "Tabellen PELRAX_JSON er ikke åben, fordi den ikke kunne åbnes, da programmet startede. "
     "Ret årsagen, luk PELRAX_JSON, og start programmet igen."},
    {"RowGoneMessage", kRowGoneMessage,
     "Rækken %1 findes ikke længere i tabellen %2. Indlæs JSON filen igen."},
    {"DamagedTableReplacedMessage", kDamagedTableReplacedMessage,
     "Tabellen %1 var beskadiget. Den er flyttet til %2, og en ny, tom tabel er lavet. "
     "PELRAX_INTG.json er ikke ændret: tryk på \"%3\" for at indlæse den igen."},
    {"DamagedTableStaysMessage", kDamagedTableStaysMessage,
     "Tabellen %1 er beskadiget, men den kunne ikke flyttes til %2, fordi %3 ikke kunne flyttes: "
     "%4. Intet er flyttet eller slettet. Luk PELRAX_JSON og programmer, der måske bruger filen "
     "(fx backup eller antivirus), og start PELRAX_JSON igen. PELRAX_INTG.json er ikke ændret."},
    {"DamagedTableLogAloneMessage", kDamagedTableLogAloneMessage,
     "Tabellen %1 er beskadiget. Dens log er flyttet til %3, men selve tabellen kunne ikke flyttes "
     "til %2 (%4), og loggen kunne ikke flyttes tilbage. Luk PELRAX_JSON, flyt %1 til %2, så "
     "tabellen ligger ved sin log, og start programmet igen. PELRAX_INTG.json er ikke ændret."},

    // The console program's texts.
    {"ConsoleUsageText", kConsoleUsageText,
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
     "3 forkert brug. For flere kasser er slutkoden den højeste af kassernes.\n"},
    {"ConsoleWrongUseMessage", kConsoleWrongUseMessage,
     "Kommandolinjen er ikke forstået. Se brugen herunder."},
    {"ConsoleWrongUseJsonMessage", kConsoleWrongUseJsonMessage,
     "Kommandolinjen er ikke forstået. Se brugen under \"brug\"."},
    {"ConsoleEmptyFolderMessage", kConsoleEmptyFolderMessage,
     "Mappen er tom (\"\"). Angiv mappen med PELRAX_INTG.json, eller udelad den for programmets "
     "egen mappe."},
    {"ConsoleFolderWithQuoteMessage", kConsoleFolderWithQuoteMessage,
     "Mappen \"%1\" indeholder et anførselstegn. En mappe, der slutter med \\\" i et script, tager "
     "resten af kommandolinjen med: skriv mappen uden \\ til sidst, eller brug --mapper LISTE."},
    {"ConsoleArgumentNotUtf8Message", kConsoleArgumentNotUtf8Message,
     "Argument nr. %1 er ikke UTF-8 og er ikke brugt. Gem scriptet som UTF-8, og prøv igen. "
     "Intet er skrevet."},
    {"ConsoleRowFailsLine", kConsoleRowFailsLine, "Fejl: %1 = \"%2\": %3"},
    {"ConsoleAllValidSummary", kConsoleAllValidSummary, "Alle %1 felter i %2 er i orden."},
    {"ConsoleSomeInvalidSummary", kConsoleSomeInvalidSummary,
     "%1 af %2 felter i %3 er ikke i orden."},
    {"ConsoleNotAnIntegerText", kConsoleNotAnIntegerText, "Værdien er ikke et helt tal."},
    {"ConsoleSetupFileMissingMessage", kConsoleSetupFileMissingMessage,
     "Setup filen %1 findes ikke."},
    {"ConsoleSetupFileNotOpenedMessage", kConsoleSetupFileNotOpenedMessage,
     "Setup filen %1 kan ikke åbnes: et andet program holder den åben, eller brugeren må ikke "
     "læse den. Prøv igen, når PELRAX_INTG er lukket."},
    {"ConsoleSetupFileNotReadMessage", kConsoleSetupFileNotReadMessage,
     "Setup filen %1 kunne ikke læses til ende. Prøv igen."},
    {"ConsoleSetupFileNotWrittenMessage", kConsoleSetupFileNotWrittenMessage,
     "Setup filen %1 kunne ikke gemmes og er ikke ændret: %2"},
    {"ConsoleChangeLine", kConsoleChangeLine, "%1: \"%2\" → \"%3\""},
    {"ConsoleTrialChangeLine", kConsoleTrialChangeLine, "%1: \"%2\" → \"%3\" (ville blive ændret)"},
    {"ConsoleUnwrittenChangeLine", kConsoleUnwrittenChangeLine,
     "%1: \"%2\" → \"%3\" (ikke skrevet)"},
    {"ConsoleUnknownKeysLine", kConsoleUnknownKeysLine,
     "Ukendte felter i PELRAX_INTG.json, som ikke skrives med, når filen gemmes (de bliver i "
     "PELRAX_INTG.json.bak): %1"},
    {"ConsoleFileLineText", kConsoleFileLineText, "%1, linje %2: "},
    {"ConsoleLineNotUtf8Message", kConsoleLineNotUtf8Message,
     "Linjen er ikke UTF-8. Gem filen som UTF-8, og prøv igen."},
    {"ConsoleFileNotReadMessage", kConsoleFileNotReadMessage,
     "Filen %1 kunne ikke læses. Intet er læst eller skrevet."},
    {"ConsoleHistoryLine", kConsoleHistoryLine, "%1  %2  %3  %4  %5"},
    {"ConsoleHistoryChangeLine", kConsoleHistoryChangeLine, "    %1"},
    {"ConsoleHistoryNoChangesLine", kConsoleHistoryNoChangesLine, "    (ingen ændringer)"},
    {"ConsoleHistoryNotReadLine", kConsoleHistoryNotReadLine, "    (filen %1 kan ikke læses)"},
    {"ConsoleHistoryChangesUnknownLine", kConsoleHistoryChangesUnknownLine,
     "    (ændringerne kendes ikke: det nyere setup kan ikke læses)"},
    {"ConsoleHistoryUnknownInfo", kConsoleHistoryUnknownInfo, "(ukendt)"},
    {"ConsoleHistorySummary", kConsoleHistorySummary,
     "Tidligere setups: %1, i %2. De nyeste %3 gemmes."},
    {"ConsoleNoHistoryMessage", kConsoleNoHistoryMessage,
     "Der er ingen tidligere setups af %1 endnu. Når filen gemmes med ændringer, gemmes den "
     "gamle i %2 (de nyeste %3)."},
    {"ConsoleGenerationNumberMessage", kConsoleGenerationNumberMessage,
     "\"%1\" er ikke nummeret på et tidligere setup. Angiv et helt tal fra 1 (det nyeste), som "
     "historik viser det."},
    {"ConsoleNoSuchGenerationMessage", kConsoleNoSuchGenerationMessage,
     "Der er intet tidligere setup nr. %1. Tidligere setups i %3: %2. Kør historik for at se dem. "
     "Intet er skrevet."},
    {"ConsoleGenerationNotReadMessage", kConsoleGenerationNotReadMessage,
     "Tidligere setup nr. %1 (%2) kunne ikke læses. Intet er skrevet."},
    {"ConsoleGenerationValueLine", kConsoleGenerationValueLine, "Fejl: %1 i setup nr. %2: %3"},
    {"ConsoleGenerationNotRestoredMessage", kConsoleGenerationNotRestoredMessage,
     "PELRAX_INTG.json er ikke ændret: setup nr. %1 indlæses ikke, som det blev gemt. Sæt "
     "værdierne med saet i stedet."},
    {"ConsoleDiffersLine", kConsoleDiffersLine, "Afviger: %1 = \"%2\", ønsket \"%3\""},
    {"ConsoleSecretDiffersLine", kConsoleSecretDiffersLine, "Afviger: %1 (værdien vises ikke)"},
    {"ConsoleWantedSummary", kConsoleWantedSummary, "%1 af %2 ønskede værdier afviger i %3."},
    {"ConsoleAllAsWantedSummary", kConsoleAllAsWantedSummary, "Alle %1 ønskede værdier står i %2."},
    {"ConsoleBriefInOrder", kConsoleBriefInOrder, "%1: i orden"},
    {"ConsoleBriefDiffers", kConsoleBriefDiffers, "%1: afviger: %2"},
    {"ConsoleBriefFails", kConsoleBriefFails, "%1: fejler: %2"},
    {"ConsoleBriefFailed", kConsoleBriefFailed, "%1: %2"},
    {"ConsoleBriefWritten", kConsoleBriefWritten, "%1: skrevet: %2"},
    {"ConsoleBriefUnchanged", kConsoleBriefUnchanged, "%1: har allerede værdierne"},
    {"ConsoleBriefTrial", kConsoleBriefTrial, "%1: ville ændre: %2"},
    {"ConsoleBriefNotWritten", kConsoleBriefNotWritten, "%1: ikke skrevet: %2"},
    {"ConsoleTillsSummary", kConsoleTillsSummary,
     "%1 kasser: %2 i orden, %3 afviger eller har fejl i et felt, %4 kunne ikke læses eller "
     "skrives."},
    {"CsvHeader", kCsvHeader, "Kasse;Felt;Værdi;Ønsket værdi;Årsag"},
    {"CsvDiffersReason", kCsvDiffersReason, "Afviger fra den ønskede værdi."},
    {"ConsoleReportNotWrittenMessage", kConsoleReportNotWrittenMessage,
     "Rapporten %1 kunne ikke skrives: %2"},
    {"TemplateHeader", kTemplateHeader,
     "# Værdier fra %1, til PELRAX_JSON_KONSOL saet --fra FIL og kontroller --mod FIL.\n"
     "# Kassens egne felter står som kommentarer: udfyld dem, eller lad dem stå.\n"},
    {"ConsoleNothingToChangeMessage", kConsoleNothingToChangeMessage,
     "PELRAX_INTG.json har allerede disse værdier. Intet er skrevet, og intet skulle ændres."},
    {"ConsoleTrialWouldWriteMessage", kConsoleTrialWouldWriteMessage,
     "Prøvekørsel: intet er skrevet. Uden --proev ville PELRAX_INTG.json blive gemt med "
     "ændringerne ovenfor."},
    {"ConsoleTrialNothingToChangeMessage", kConsoleTrialNothingToChangeMessage,
     "Prøvekørsel: intet er skrevet. PELRAX_INTG.json har allerede disse værdier."},
    {"ConsoleNotWrittenMessage", kConsoleNotWrittenMessage,
     "PELRAX_INTG.json er ikke ændret. Ret værdierne, og prøv igen."},
    {"ConsoleNotWrittenWrongUseMessage", kConsoleNotWrittenWrongUseMessage,
     "PELRAX_INTG.json er ikke ændret. Ret kommandolinjen, og prøv igen."},
    {"ConsoleNotAnAssignmentMessage", kConsoleNotAnAssignmentMessage,
     "\"%1\" er ikke på formen FELT=VÆRDI."},
    {"ConsoleUnknownKeyMessage", kConsoleUnknownKeyMessage,
     "Feltet \"%1\" findes ikke i PELRAX_INTG.json. Mente du %2?"},
    {"ConsoleOrWord", kConsoleOrWord, " eller "},
    {"ConsoleNoteRowMessage", kConsoleNoteRowMessage,
     "\"%1\" er en note med vejledning og kan ikke ændres."},
    {"ConsoleKeyTwiceMessage", kConsoleKeyTwiceMessage,
     "Feltet %1 er angivet mere end én gang. Angiv det én gang."},
    {"ConsoleValueTooLongMessage", kConsoleValueTooLongMessage,
     "Værdien til %1 er %2 tegn lang, men der er kun plads til %3 tegn."},
    {"ConsoleCharacterOutsideSetMessage", kConsoleCharacterOutsideSetMessage,
     "Tegn nr. %2 i værdien til %1 (\"%3\") kan ikke gemmes i PELRAX_INTG.json, som kun har "
     "tegnene fra Windows-1252. Brug et andet tegn."},

    // The main window's client area at 100 %.
    {"ClientWidth", std::to_string(kClientWidth), "1008"},
    {"ClientHeight", std::to_string(kClientHeight), "701"},
    {"ButtonBarHeight", std::to_string(kButtonBarHeight), "43"},
    {"ButtonTop", std::to_string(kButtonTop), "4"},
    {"ButtonWidth", std::to_string(kButtonWidth), "125"},
    {"ButtonHeight", std::to_string(kButtonHeight), "35"},
    {"ExitButtonLeft", std::to_string(kExitButtonLeft), "4"},
    {"LoadButtonLeft", std::to_string(kLoadButtonLeft), "167"},
    {"SaveButtonLeft", std::to_string(kSaveButtonLeft), "330"},
    {"HistoryButtonLeft", std::to_string(kHistoryButtonLeft), "493"},
    {"LeastGridHeight", std::to_string(kLeastGridHeight), "120"},
};

// The fixture adds nothing of its own; it exists to bind the tests to FixedText as their
// parameter. With one test for each row, a wrong text fails under its own name and the rest are
// still compared, so one run shows every slip in the table. No state passes from one row to the
// next.
class FixedTextTest : public ::testing::TestWithParam<FixedText> {};

TEST_P(FixedTextTest, IsAsTheProgramMustShowIt) {
  // The strings are compared byte for byte, so blanks, line breaks, the kind of dash and the
  // number of dots all count. LoadQuestion, for example, ends in a blank after its full stop, and
  // dropping that blank on one side fails the row. For a text of several lines, such as the
  // console's usage text, GoogleTest adds a line by line difference to the failure message.
  EXPECT_EQ(GetParam().actual, GetParam().expected);
}

// ValuesIn copies the rows out of the array and makes a test from each. The lambda names them by
// row; without it they would be numbered, and a row put in the middle would change the names of
// all that follow. GoogleTest checks the names as it registers the tests and stops the program at
// a repeated or malformed one, so a constant entered twice under the same name does not pass
// unnoticed.
INSTANTIATE_TEST_SUITE_P(Program, FixedTextTest, ::testing::ValuesIn(kFixedTexts),
                         [](const auto& row) { return std::string(row.param.name); });

// The names that a header declares as "inline constexpr ... kName", without
// the k.
std::set<std::string> ConstantsDeclaredIn(const std::filesystem::path& header) {
  // Names of constants cannot be listed from within C++, so the header is read as text while the
  // test runs. This means that the source tree must be present at the path compiled into the test,
  // and that the result reflects the header as it is on disk at that moment, not as it was when
  // the test was built.
  std::ifstream in(header);
  // EXPECT_TRUE and not ASSERT_TRUE, because the assertions that return early can be used only in
  // functions returning void. After a failure the code goes on with an unreadable stream: the text
  // becomes empty, no name is found, and the caller's check for an empty set fails as well.
  EXPECT_TRUE(in.is_open()) << header;
  // Reads the whole file, blanks and line breaks included, because istreambuf_iterator does not
  // skip whitespace. The braces matter: with parentheses the line could be parsed as the
  // declaration of a function. The text needs a name of its own, since the regex matches below
  // point into it and it must live as long as they do.
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // A set, so a name found twice counts once, and the names that lack a row are reported in
  // alphabetical order.
  std::set<std::string> names;
  // From "inline constexpr int kClientWidth = 1008;" this captures ClientWidth. The part [^=;]*
  // may cross line breaks, so a type and name on separate lines are found, but it cannot pass an
  // equals sign or a semicolon. A match therefore stays within one declaration, and in "kA = kB +
  // 1" only A is taken, never a constant on the right. The \b makes the k begin a word. Only
  // blanks may stand between the name and the equals sign, so a constant has to be declared in
  // that form to be counted.
  const std::regex declaration(R"(inline constexpr [^=;]*\bk(\w+) *=)");
  // Each step moves to the next match after the end of the last one. A default-constructed
  // iterator stands for the end, so a text without matches gives no turn of the loop. The iterator
  // keeps a pointer to the regex, which is why the pattern is a named variable and not a
  // temporary.
  for (auto it = std::sregex_iterator(text.begin(), text.end(), declaration);
       it != std::sregex_iterator(); ++it) {
    // Group 1 is the name after the k, the same form that the rows use; group 0 would be the whole
    // declaration from "inline" to the equals sign. The call to str() makes a copy, so the names
    // outlive the file's text, which is gone when this function returns.
    names.insert((*it)[1].str());
  }
  // The set is empty both when the file could not be opened and when nothing in it has the
  // expected form. The caller must treat that as a failure and not as a header with nothing to
  // check.
  return names;
}

// A text added to the header without its row would go unchecked: each name
// declared there must have one.
TEST(FixedTextTable, HoldsEveryConstantOfTheHeaders) {
  // Holds std::string and not const char*, so that a lookup compares the letters. Pointers would
  // compare addresses, and a name read from a file never shares its address with a literal.
  std::set<std::string> rows;
  // All rows go in, including those without a constant of the same name, such as
  // ReadDelayRuleReason. The check runs only from the headers to the table. The other direction
  // needs no test: a row whose constant has been removed from its header no longer compiles.
  for (const FixedText& row : kFixedTexts) rows.insert(row.name);
  // Both headers are checked against the one set of rows, so it does not matter where in the table
  // a constant stands. A further header with fixed texts is covered only once its path is added to
  // this list. The paths are the ones used in the includes above, relative to the source folder.
  for (const char* header : {"text/danish_texts.h", "ui/window_size.h"}) {
    // PELRAX_SOURCE_DIR must be defined by the build as a string with the folder that the includes
    // start from; the / operator of std::filesystem::path joins the two parts with a separator. An
    // absolute folder makes the test independent of the directory it is started in.
    const std::set<std::string> declared =
        ConstantsDeclaredIn(std::filesystem::path(PELRAX_SOURCE_DIR) / header);
    // Without this check the test could pass by doing nothing: if the declarations in a header
    // were rewritten in a form that the pattern does not match, the loop below would have no names
    // to look at. The header's path is added to the message, as the same line runs for both.
    EXPECT_FALSE(declared.empty()) << header;
    // The loop goes through every name even after a failure, since EXPECT_TRUE does not leave the
    // test, so several new constants are reported together in one run.
    for (const std::string& name : declared) {
      // The k is put back in the message so that the name can be searched for in the header. A new
      // kPrintButtonText without a row would give "text/danish_texts.h declares kPrintButtonText,
      // which has no row in kFixedTexts". The same message appears when the row is there but its
      // name is misspelt.
      EXPECT_TRUE(rows.contains(name))
          << header << " declares k" << name << ", which has no row in kFixedTexts";
    }
  }
}

}  // namespace
}  // namespace pelrax
