#include "store/catalogue.h"

#include <string>

#include "store/ansi_text.h"

namespace pelrax {
namespace {

struct CatalogueEntry {
  std::string_view key;
  std::string_view noteText;
  std::string_view infoText;
};

constexpr std::string_view kNote = "notat";

// Texts are UTF-8 here and narrowed when assigned; the blanks are exact.
constexpr CatalogueEntry kCatalogue[] = {
    {"terminal_id", "", "Fast værdi: 000-000-000"},
    {"tid_snr_nummer", "", "Fast værdi: 000000000"},
    {kNote,
     "Bruger/Firma navn, CVR nummer og ECR_ID = Kasse/Butik. Skal udfyldes for hver terminal.", ""},
    {"firmanavn", "", "Firma/bruger navn"},
    {"cvr_nummer", "", "Firma/bruger CVR Nr"},
    {"zul_ecrid", "", "Firma/bruger Kasse nr/navn"},
    {kNote,
     "* * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * "
     "* *",
     ""},
    {"password", "", ""},
    {"zul_ecridsnr", "", ""},
    {kNote, "Mappe og filnavne der benyttes til filer.", ""},
    {"from_pos_map", "", "Fra_POS"},
    {"from_pos_file", "", "*.txt"},
    {"to_pos_map", "", "Til_POS"},
    {"to_pos_file_us", "", "KvitteringUS.txt"},
    {"to_pos_file_ms", "", "KvitteringMS.txt"},
    {"to_pos_file_status", "", "TransStatus.txt"},
    {"nota_arkiv_map", "", "Nota_Kopier"},
    {"tuvo_log_arkiv_map", "", "TUVO_Log_Filer"},
    {"to_pos_map_info", "", "Til_POS_Info"},
    {"start_program", "", "Start af ekstra hjælpe program"},
    {kNote, "Farver og placering af info / popup vindue.", ""},
    {"color_frame", "", "Cyan"},
    {"color_back", "", "Navy"},
    {"color_text", "", "White"},
    {"top", "", "200"},
    {"left", "", "300"},
    {kNote, "J / N til om der skal sendes en CMD_LOGIN ved start af program.", ""},
    {"auto_login", "", "J eller N"},
    {"auto_login_reboot", "", "J eller N"},
    {kNote, "Popup vindue minimize delay i millisekunder minimum 200", ""},
    {"minimize_delay_msek", "", "200"},
    {kNote,
     "Tekstfiler delay før læsning i millisekunder Windows 10 = 50-500     W7 og W8 = 300-600", ""},
    {"delay_msek", "", "300"},
    {kNote, "Værdier: TXT, XML, ZQE eller JSON", ""},
    {kNote, "Format = ZQE der benyttes BrovikEkspedient input kommandoer", ""},
    {"kvitteringFormat", "", "TXT, XML, ZQE eller JSON"},
    {"commandlineSplit", "", "~  ;  , "},
    {"kvittering_CRLF", "", "J eller N  N(ej) er default værdi"},
    {kNote, "Diverse J/N informationer. ", ""},
    {"print_kvittering", "", "J eller N"},
    {"fejl_status_info", "", "J eller N"},
    {"card_status_info", "", "J eller N"},
    {"skjul_info_popup", "", "J eller N"},
    {"dan_infofil", "", "J eller N"},
    {"dan_infofil_lbnr", "", "J eller N"},
    {"dan_LogFil", "", "J eller N"},
    {"log_CMD_MS", "", "J eller N"},
};

}  // namespace

void AddCatalogueField(FieldStore& store, std::string_view key, std::string_view noteText,
                       std::string_view infoText) {
  FieldCursor& lookup = store.TPELRAX_JSON2;
  if (lookup.FindKey(Utf8ToAnsi(key))) return;

  lookup.Insert();
  lookup.WriteText(Column::FeltNavn, key);
  lookup.WriteText(Column::FeltInfo, infoText);
  if (key == "password") {
    lookup.WriteOK(true);
  } else if (key == "zul_ecridsnr") {
    lookup.WriteText(Column::FeltData, "");
    lookup.WriteOK(true);
  } else if (key == "terminal_id") {
    lookup.WriteText(Column::FeltData, "000-000-000");
    lookup.WriteOK(true);
  } else if (key == "tid_snr_nummer") {
    lookup.WriteText(Column::FeltData, "000000000");
    lookup.WriteOK(true);
  } else if (key == kNote) {
    lookup.WriteText(Column::FeltNavn, "notat_" + std::to_string(store.NoteCounter));
    lookup.WriteText(Column::FeltData, noteText);
    lookup.WriteOK(true);
    ++store.NoteCounter;
  }
  lookup.Post();
}

void FillCatalogue(FieldStore& store) {
  for (const CatalogueEntry& entry : kCatalogue) {
    AddCatalogueField(store, entry.key, entry.noteText, entry.infoText);
  }
}

}  // namespace pelrax
