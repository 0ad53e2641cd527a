#include "rules/rule_table.h"

namespace pelrax {
namespace {

constexpr KeyRule kRuleTable[] = {
    {"terminal_id", kRuleTerminalId},
    {"tid_snr_nummer", kRuleTerminalNumber},
    {"firmanavn", kRuleNotEmpty},
    {"cvr_nummer", kRuleNotEmpty},
    {"zul_ecrid", kRuleNotEmpty},
    {"password", kRuleAnyValue},
    {"zul_ecridsnr", kRuleAnyValue},
    {"from_pos_map", kRuleNotEmpty},
    {"from_pos_file", kRuleNotEmpty},
    {"to_pos_map", kRuleNotEmpty},
    {"to_pos_file_us", kRuleNotEmpty},
    {"to_pos_file_ms", kRuleNotEmpty},
    {"to_pos_file_status", kRuleNotEmpty},
    {"nota_arkiv_map", kRuleNotEmpty},
    {"tuvo_log_arkiv_map", kRuleNotEmpty},
    {"to_pos_map_info", kRuleNotEmpty},
    {"start_program", kRuleAnyValue},
    {"color_frame", kRuleNotEmpty},
    {"color_back", kRuleNotEmpty},
    {"color_text", kRuleNotEmpty},
    {"top", kRulePopupPosition},
    {"left", kRulePopupPosition},
    {"auto_login", kRuleYesNo},
    {"auto_login_reboot", kRuleYesNo},
    {"minimize_delay_msek", kRuleMinimizeDelay},
    {"delay_msek", kRuleReadDelay},
    {"kvitteringFormat", kRuleReceiptFormat},
    {"commandlineSplit", kRuleNotEmpty},
    {"kvittering_CRLF", kRuleYesNo},
    {"print_kvittering", kRuleYesNo},
    {"fejl_status_info", kRuleYesNo},
    {"card_status_info", kRuleYesNo},
    {"skjul_info_popup", kRuleYesNo},
    {"dan_infofil", kRuleYesNo},
    {"dan_infofil_lbnr", kRuleYesNo},
    {"dan_LogFil", kRuleYesNo},
    {"log_CMD_MS", kRuleYesNo},
};

}  // namespace

std::span<const KeyRule> RuleTable() {
  return kRuleTable;
}

std::optional<std::string_view> RuleCodeOf(std::string_view key) {
  for (const KeyRule& entry : kRuleTable) {
    if (entry.key == key) return entry.ruleCode;
  }
  return std::nullopt;
}

}  // namespace pelrax
