/*
 * Holds the table of setup keys and answers questions about it. Three constexpr builders fill in
 * the members that their kind of entry uses, and the table is made of their results. Lookups by
 * key go through FindField, so a key without an entry gives a plain false or an empty text, not an
 * error. The span and the pointers handed out refer to the constant table itself and stay valid
 * while the program runs.
 */
#include "fields/field_definitions.h"

namespace pelrax {
namespace {

// Leaves the rule empty, which is how FailureReason and ValuesTemplate tell a note from a key;
// every note shares the one key text.
constexpr FieldDefinition Note(std::string_view text) {
  return {kNoteKeyText, text, "", std::nullopt, std::nullopt, kPlain};
}

// A key always gets a rule code, even where any value will do, because an entry without one is
// treated as a note.
constexpr FieldDefinition Key(std::string_view key, std::string_view info,
                              std::string_view ruleCode, unsigned traits = kPlain) {
  return {key, "", info, std::nullopt, ruleCode, traits};
}

// Sets its traits itself: the value is known before any rule runs, and a shared template gets only
// a commented line for the key.
constexpr FieldDefinition Fixed(std::string_view key, std::string_view info, std::string_view value,
                                std::string_view ruleCode) {
  return {key, "", info, value, ruleCode, kValidFromStart | kPerTill};
}

// Each real key may stand here once only: FindField stops at the first match, so a second entry
// for the key would never be found.
constexpr FieldDefinition kFields[] = {
    Fixed("terminal_id", "Fast værdi: 000-000-000", kFixedTerminalId, kRuleTerminalId),
    Fixed("tid_snr_nummer", "Fast værdi: 000000000", kFixedTerminalNumber, kRuleTerminalNumber),
    Note("Bruger/Firma navn, CVR nummer og ECR_ID = Kasse/Butik. Skal udfyldes for hver terminal."),
    Key("firmanavn", "Firma/bruger navn", kRuleNotEmpty, kIdentification | kPerTill),
    Key("cvr_nummer", "Firma/bruger CVR Nr", kRuleNotEmpty, kIdentification | kPerTill),
    Key("zul_ecrid", "Firma/bruger Kasse nr/navn", kRuleNotEmpty, kIdentification | kPerTill),
    Note("* * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * "
         "* * *"),
    Key("password", "", kRuleAnyValue, kSecret | kValidFromStart | kPerTill),
    Key("zul_ecridsnr", "", kRuleAnyValue, kValidFromStart),
    Note("Mappe og filnavne der benyttes til filer."),
    Key("from_pos_map", "Fra_POS", kRuleNotEmpty),
    Key("from_pos_file", "*.txt", kRuleNotEmpty),
    Key("to_pos_map", "Til_POS", kRuleNotEmpty),
    Key("to_pos_file_us", "KvitteringUS.txt", kRuleNotEmpty),
    Key("to_pos_file_ms", "KvitteringMS.txt", kRuleNotEmpty),
    Key("to_pos_file_status", "TransStatus.txt", kRuleNotEmpty),
    Key("nota_arkiv_map", "Nota_Kopier", kRuleNotEmpty),
    Key("tuvo_log_arkiv_map", "TUVO_Log_Filer", kRuleNotEmpty),
    Key("to_pos_map_info", "Til_POS_Info", kRuleNotEmpty),
    Key("start_program", "Start af ekstra hjælpe program", kRuleAnyValue),
    Note("Farver og placering af info / popup vindue."),
    Key("color_frame", "Cyan", kRuleNotEmpty),
    Key("color_back", "Navy", kRuleNotEmpty),
    Key("color_text", "White", kRuleNotEmpty),
    Key("top", "200", kRulePopupPosition, kBareNumber),
    Key("left", "300", kRulePopupPosition, kBareNumber),
    Note("J / N til om der skal sendes en CMD_LOGIN ved start af program."),
    Key("auto_login", "J eller N", kRuleYesNo),
    Key("auto_login_reboot", "J eller N", kRuleYesNo),
    Note("Popup vindue minimize delay i millisekunder minimum 200"),
    Key("minimize_delay_msek", "200", kRuleMinimizeDelay, kBareNumber),
    Note("Tekstfiler delay før læsning i millisekunder Windows 10 = 50-500     W7 og W8 = 300-600"),
    Key("delay_msek", "300", kRuleReadDelay, kBareNumber),
    Note("Værdier: TXT, XML, ZQE eller JSON"),
    Note("Format = ZQE der benyttes BrovikEkspedient input kommandoer"),
    Key("kvitteringFormat", "TXT, XML, ZQE eller JSON", kRuleReceiptFormat),
    Key("commandlineSplit", "~  ;  , ", kRuleNotEmpty),
    Key("kvittering_CRLF", "J eller N  N(ej) er default værdi", kRuleYesNo),
    Note("Diverse J/N informationer. "),
    Key("print_kvittering", "J eller N", kRuleYesNo),
    Key("fejl_status_info", "J eller N", kRuleYesNo),
    Key("card_status_info", "J eller N", kRuleYesNo),
    Key("skjul_info_popup", "J eller N", kRuleYesNo),
    Key("dan_infofil", "J eller N", kRuleYesNo),
    Key("dan_infofil_lbnr", "J eller N", kRuleYesNo),
    Key("dan_LogFil", "J eller N", kRuleYesNo),
    Key("log_CMD_MS", "J eller N", kRuleYesNo),
};

}  // namespace

std::span<const FieldDefinition> FieldDefinitions() {
  return kFields;
}

// Asked for "notat", this returns the first note entry, not null. A caller that wants real keys
// only must therefore test ruleCode as well.
const FieldDefinition* FindField(std::string_view key) {
  for (const FieldDefinition& field : kFields) {
    if (field.key == key) return &field;
  }
  return nullptr;
}

// Asking for kPlain gives false for every key, as its value is 0 and no bit can match.
bool FieldHas(std::string_view key, FieldTrait trait) {
  const FieldDefinition* field = FindField(key);
  return field != nullptr && field->Has(trait);
}

std::string FailureReason(std::string_view key) {
  const FieldDefinition* field = FindField(key);
  if (field == nullptr || !field->ruleCode) return {};
  const RuleDefinition* rule = FindRule(*field->ruleCode);
  // A rule code that FindRule does not know also ends in an empty text.
  return rule == nullptr ? std::string{} : RuleReason(*rule);
}

}  // namespace pelrax
