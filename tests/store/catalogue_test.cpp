#include "store/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "store_fixture.h"
#include "text/ansi_text.h"

namespace pelrax {
namespace {

using testing::StoreTest;

struct ExpectedRow {
  const char* key;
  const char* value;  // UTF-8
  const char* info;   // UTF-8
  std::optional<bool> valid;
};

constexpr auto kUnset = std::nullopt;

// The rows a fill into an empty table gives, in insertion order.
const ExpectedRow kExpected[] = {
    {"terminal_id", "000-000-000", "Fast værdi: 000-000-000", true},
    {"tid_snr_nummer", "000000000", "Fast værdi: 000000000", true},
    {"notat_1",
     "Bruger/Firma navn, CVR nummer og ECR_ID = Kasse/Butik. Skal udfyldes for hver terminal.", "",
     true},
    {"firmanavn", "", "Firma/bruger navn", kUnset},
    {"cvr_nummer", "", "Firma/bruger CVR Nr", kUnset},
    {"zul_ecrid", "", "Firma/bruger Kasse nr/navn", kUnset},
    {"notat_2",
     "* * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * "
     "*",
     "", true},
    {"password", "", "", true},
    {"zul_ecridsnr", "", "", true},
    {"notat_3", "Mappe og filnavne der benyttes til filer.", "", true},
    {"from_pos_map", "", "Fra_POS", kUnset},
    {"from_pos_file", "", "*.txt", kUnset},
    {"to_pos_map", "", "Til_POS", kUnset},
    {"to_pos_file_us", "", "KvitteringUS.txt", kUnset},
    {"to_pos_file_ms", "", "KvitteringMS.txt", kUnset},
    {"to_pos_file_status", "", "TransStatus.txt", kUnset},
    {"nota_arkiv_map", "", "Nota_Kopier", kUnset},
    {"tuvo_log_arkiv_map", "", "TUVO_Log_Filer", kUnset},
    {"to_pos_map_info", "", "Til_POS_Info", kUnset},
    {"start_program", "", "Start af ekstra hjælpe program", kUnset},
    {"notat_4", "Farver og placering af info / popup vindue.", "", true},
    {"color_frame", "", "Cyan", kUnset},
    {"color_back", "", "Navy", kUnset},
    {"color_text", "", "White", kUnset},
    {"top", "", "200", kUnset},
    {"left", "", "300", kUnset},
    {"notat_5", "J / N til om der skal sendes en CMD_LOGIN ved start af program.", "", true},
    {"auto_login", "", "J eller N", kUnset},
    {"auto_login_reboot", "", "J eller N", kUnset},
    {"notat_6", "Popup vindue minimize delay i millisekunder minimum 200", "", true},
    {"minimize_delay_msek", "", "200", kUnset},
    {"notat_7",
     "Tekstfiler delay før læsning i millisekunder Windows 10 = 50-500     W7 og W8 = 300-600", "",
     true},
    {"delay_msek", "", "300", kUnset},
    {"notat_8", "Værdier: TXT, XML, ZQE eller JSON", "", true},
    {"notat_9", "Format = ZQE der benyttes BrovikEkspedient input kommandoer", "", true},
    {"kvitteringFormat", "", "TXT, XML, ZQE eller JSON", kUnset},
    {"commandlineSplit", "", "~  ;  , ", kUnset},
    {"kvittering_CRLF", "", "J eller N  N(ej) er default værdi", kUnset},
    {"notat_10", "Diverse J/N informationer. ", "", true},
    {"print_kvittering", "", "J eller N", kUnset},
    {"fejl_status_info", "", "J eller N", kUnset},
    {"card_status_info", "", "J eller N", kUnset},
    {"skjul_info_popup", "", "J eller N", kUnset},
    {"dan_infofil", "", "J eller N", kUnset},
    {"dan_infofil_lbnr", "", "J eller N", kUnset},
    {"dan_LogFil", "", "J eller N", kUnset},
    {"log_CMD_MS", "", "J eller N", kUnset},
};

class CatalogueTest : public StoreTest {
 protected:
  void Fill() { FillCatalogue(store); }
};

TEST_F(CatalogueTest, FillGivesTheCatalogueRowsInOrder) {
  Fill();
  const std::vector<FieldRow> rows = store.Database.ReadRows();
  ASSERT_EQ(rows.size(), std::size(kExpected));
  for (std::size_t i = 0; i < std::size(kExpected); ++i) {
    const ExpectedRow& expected = kExpected[i];
    const FieldRow& row = rows[i];
    SCOPED_TRACE("row " + std::to_string(i + 1) + " " + expected.key);
    EXPECT_EQ(row.key, expected.key);
    EXPECT_EQ(AnsiToUtf8(row.value), expected.value);
    EXPECT_EQ(AnsiToUtf8(row.info), expected.info);
    EXPECT_EQ(row.valid, expected.valid);
    if (i > 0) {
      EXPECT_GT(row.sequence, rows[i - 1].sequence);
    }
  }
}

// The rows the fill stores are the rows the catalogue gives, in that order.
TEST_F(CatalogueTest, FillStoresTheCatalogueRows) {
  Fill();
  std::vector<FieldRow> stored = store.Database.ReadRows();
  for (FieldRow& row : stored) row.sequence = 0;
  EXPECT_EQ(stored, CatalogueRows());
}

TEST_F(CatalogueTest, BlanksInTheTextsAreExact) {
  Fill();
  const std::string separator = store.Database.FindRow("notat_2").value().value;
  EXPECT_EQ(separator.size(), 93u);
  EXPECT_EQ(std::count(separator.begin(), separator.end(), '*'), 47);
  EXPECT_EQ(store.Database.FindRow("commandlineSplit").value().info, "~  ;  , ");
}

TEST_F(CatalogueTest, AKeyAlreadyPresentInAnyCaseAddsNothing) {
  InsertKeys({"TOP"});
  Fill();
  const std::vector<std::string> keys = Keys();
  ASSERT_EQ(keys.size(), 47u);
  EXPECT_EQ(keys.front(), "TOP");
  EXPECT_EQ(std::count(keys.begin(), keys.end(), "top"), 0);
  EXPECT_EQ(store.Database.ReadRows().front().info, "");
}

// Every fill numbers its notes from 1, and a note is inserted even where
// the table holds a note row of that number already.
TEST_F(CatalogueTest, EachFillNumbersItsNotesFromOne) {
  Fill();
  Fill();
  const std::vector<std::string> keys = Keys();
  ASSERT_EQ(keys.size(), 57u);
  std::vector<std::string> added(keys.begin() + 47, keys.end());
  EXPECT_EQ(added,
            (std::vector<std::string>{"notat_1", "notat_2", "notat_3", "notat_4", "notat_5",
                                      "notat_6", "notat_7", "notat_8", "notat_9", "notat_10"}));
}

TEST_F(CatalogueTest, RefillAfterDeletingEverythingNamesTheNotesAgain) {
  Fill();
  store.Database.DeleteAllRows();
  Fill();
  const std::vector<std::string> keys = Keys();
  ASSERT_EQ(keys.size(), 47u);
  EXPECT_EQ(keys[2], "notat_1");
  EXPECT_EQ(keys[38], "notat_10");
}

}  // namespace
}  // namespace pelrax
