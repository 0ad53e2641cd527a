/*
 * Checks the rows that FillCatalogue writes to the field table, and the definitions behind them.
 * kExpected is the hand-written reference and is used twice: the first test compares it with the
 * rows read back from the database, and the parameterised suite looks up each of its keys with
 * FindField. The remaining tests compare the stored rows with CatalogueRows and cover exact
 * blanks, a key that is present before the fill, and repeated fills. Each database test calls Fill
 * itself, since what lies in the table beforehand is part of some cases.
 */
#include "store/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "fields/field_definitions.h"
#include "store_fixture.h"
#include "support/catalogue_counts.h"
#include "text/ansi_text.h"

namespace pelrax {
namespace {

using testing::CatalogueRowCount;
using testing::NoteRowCount;
using testing::StoreTest;

// One row of the catalogue with what its field definition says besides.
struct ExpectedRow {
  // GoogleTest finds this by argument-dependent lookup and prints the key for a failing parameter,
  // where it would otherwise dump the bytes of the struct.
  friend void PrintTo(const ExpectedRow& row, std::ostream* os) { *os << row.key; }
  const char* key;
  const char* value;  // UTF-8
  const char* info;   // UTF-8
  std::optional<bool> valid;
  std::optional<std::string_view> rule;  // none for a note
  // Flags joined with | and compared as a whole, so a trait too many fails as well as one missing.
  // For a note the value is not compared, because the definition test returns before it gets
  // there.
  unsigned traits;
};

constexpr auto kUnset = std::nullopt;
constexpr std::optional<std::string_view> kNoRule = std::nullopt;

// The rows a fill into an empty table gives, in insertion order; a new key is
// one more line here.
const ExpectedRow kExpected[] = {
    {"terminal_id", "000-000-000", "Fast værdi: 000-000-000", true, "TID",
     kValidFromStart | kPerTill},
    {"tid_snr_nummer", "000000000", "Fast værdi: 000000000", true, "TIN",
     kValidFromStart | kPerTill},
    {"notat_1",
     "Bruger/Firma navn, CVR nummer og ECR_ID = Kasse/Butik. Skal udfyldes for hver terminal.", "",
     true, kNoRule, kPlain},
    {"firmanavn", "", "Firma/bruger navn", kUnset, "<>", kIdentification | kPerTill},
    {"cvr_nummer", "", "Firma/bruger CVR Nr", kUnset, "<>", kIdentification | kPerTill},
    {"zul_ecrid", "", "Firma/bruger Kasse nr/navn", kUnset, "<>", kIdentification | kPerTill},
    {"notat_2",
     "* * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * "
     "*",
     "", true, kNoRule, kPlain},
    {"password", "", "", true, "", kSecret | kValidFromStart | kPerTill},
    {"zul_ecridsnr", "", "", true, "", kValidFromStart},
    {"notat_3", "Mappe og filnavne der benyttes til filer.", "", true, kNoRule, kPlain},
    {"from_pos_map", "", "Fra_POS", kUnset, "<>", kPlain},
    {"from_pos_file", "", "*.txt", kUnset, "<>", kPlain},
    {"to_pos_map", "", "Til_POS", kUnset, "<>", kPlain},
    {"to_pos_file_us", "", "KvitteringUS.txt", kUnset, "<>", kPlain},
    {"to_pos_file_ms", "", "KvitteringMS.txt", kUnset, "<>", kPlain},
    {"to_pos_file_status", "", "TransStatus.txt", kUnset, "<>", kPlain},
    {"nota_arkiv_map", "", "Nota_Kopier", kUnset, "<>", kPlain},
    {"tuvo_log_arkiv_map", "", "TUVO_Log_Filer", kUnset, "<>", kPlain},
    {"to_pos_map_info", "", "Til_POS_Info", kUnset, "<>", kPlain},
    {"start_program", "", "Start af ekstra hjælpe program", kUnset, "", kPlain},
    {"notat_4", "Farver og placering af info / popup vindue.", "", true, kNoRule, kPlain},
    {"color_frame", "", "Cyan", kUnset, "<>", kPlain},
    {"color_back", "", "Navy", kUnset, "<>", kPlain},
    {"color_text", "", "White", kUnset, "<>", kPlain},
    {"top", "", "200", kUnset, "D0", kBareNumber},
    {"left", "", "300", kUnset, "D0", kBareNumber},
    {"notat_5", "J / N til om der skal sendes en CMD_LOGIN ved start af program.", "", true,
     kNoRule, kPlain},
    {"auto_login", "", "J eller N", kUnset, "JN", kPlain},
    {"auto_login_reboot", "", "J eller N", kUnset, "JN", kPlain},
    {"notat_6", "Popup vindue minimize delay i millisekunder minimum 200", "", true, kNoRule,
     kPlain},
    {"minimize_delay_msek", "", "200", kUnset, "D1", kBareNumber},
    {"notat_7",
     "Tekstfiler delay før læsning i millisekunder Windows 10 = 50-500     W7 og W8 = 300-600", "",
     true, kNoRule, kPlain},
    {"delay_msek", "", "300", kUnset, "D2", kBareNumber},
    {"notat_8", "Værdier: TXT, XML, ZQE eller JSON", "", true, kNoRule, kPlain},
    {"notat_9", "Format = ZQE der benyttes BrovikEkspedient input kommandoer", "", true, kNoRule,
     kPlain},
    {"kvitteringFormat", "", "TXT, XML, ZQE eller JSON", kUnset, "KF", kPlain},
    {"commandlineSplit", "", "~  ;  , ", kUnset, "<>", kPlain},
    {"kvittering_CRLF", "", "J eller N  N(ej) er default værdi", kUnset, "JN", kPlain},
    {"notat_10", "Diverse J/N informationer. ", "", true, kNoRule, kPlain},
    {"print_kvittering", "", "J eller N", kUnset, "JN", kPlain},
    {"fejl_status_info", "", "J eller N", kUnset, "JN", kPlain},
    {"card_status_info", "", "J eller N", kUnset, "JN", kPlain},
    {"skjul_info_popup", "", "J eller N", kUnset, "JN", kPlain},
    {"dan_infofil", "", "J eller N", kUnset, "JN", kPlain},
    {"dan_infofil_lbnr", "", "J eller N", kUnset, "JN", kPlain},
    {"dan_LogFil", "", "J eller N", kUnset, "JN", kPlain},
    {"log_CMD_MS", "", "J eller N", kUnset, "JN", kPlain},
};

class CatalogueTest : public StoreTest {
 protected:
  // Not done in SetUp, because one test must insert a row before the fill and others fill twice.
  void Fill() { FillCatalogue(database); }
};

TEST_F(CatalogueTest, FillGivesTheCatalogueRowsInOrder) {
  Fill();
  const std::vector<FieldRow> rows = database.ReadRows();
  // Names the first row that kExpected lacks, as after a new definition.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The bounds check comes first, so a fill with more rows than kExpected is reported as "no
    // row" and does not read past the array.
    if (i < std::size(kExpected) && rows[i].key == kExpected[i].key) continue;
    ADD_FAILURE() << "row " << i + 1 << " of the fill is " << rows[i].key
                  << ", where kExpected has "
                  << (i < std::size(kExpected) ? kExpected[i].key : "no row")
                  << ": every key of the field definitions needs its row here, in their order";
    // One inserted definition shifts every later row, so only the first mismatch is worth a
    // message.
    break;
  }
  // The loop above runs over the rows read and cannot notice that the fill ended too early; this
  // does. It must be fatal, since the next loop indexes rows by the length of kExpected.
  ASSERT_EQ(rows.size(), std::size(kExpected));
  for (std::size_t i = 0; i < std::size(kExpected); ++i) {
    const ExpectedRow& expected = kExpected[i];
    const FieldRow& row = rows[i];
    SCOPED_TRACE("row " + std::to_string(i + 1) + " " + expected.key);
    EXPECT_EQ(row.key, expected.key);
    // The table holds ANSI text and kExpected UTF-8, so Danish letters as in "Fast værdi" match
    // only after the conversion.
    EXPECT_EQ(AnsiToUtf8(row.value), expected.value);
    EXPECT_EQ(AnsiToUtf8(row.info), expected.info);
    EXPECT_EQ(row.valid, expected.valid);
    if (i > 0) {
      // Sequence numbers need only grow; gaps between them are allowed.
      EXPECT_GT(row.sequence, rows[i - 1].sequence);
    }
  }
}

// The rules, the writer's bare numbers, the colours and the mask read the same
// definitions; a note row has none.
class FieldDefinitionOfRowTest : public ::testing::TestWithParam<ExpectedRow> {};

TEST_P(FieldDefinitionOfRowTest, HoldsTheRuleAndTraits) {
  const ExpectedRow& expected = GetParam();
  const FieldDefinition* field = FindField(expected.key);
  // A note such as notat_3 must have no definition at all, and its test ends here. A key such as
  // top goes on: its definition must carry the rule "D0", and FindRule must know that code.
  if (!expected.rule) {
    EXPECT_EQ(field, nullptr);
    return;
  }
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->ruleCode, expected.rule);
  EXPECT_EQ(field->traits, expected.traits);
  EXPECT_NE(FindRule(*expected.rule), nullptr);
  // Checked in both directions: the two terminal rules need a fixed value, and a field with
  // another rule must not have one.
  EXPECT_EQ(field->fixedValue.has_value(),
            *expected.rule == kRuleTerminalId || *expected.rule == kRuleTerminalNumber);
}

// The key becomes part of the test name, so keys in kExpected must be unique and consist of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Keys, FieldDefinitionOfRowTest, ::testing::ValuesIn(kExpected),
                         [](const auto& row) { return std::string(row.param.key); });

// The rows the fill stores are the rows the catalogue gives, in that order.
TEST_F(CatalogueTest, FillStoresTheCatalogueRows) {
  Fill();
  std::vector<FieldRow> stored = database.ReadRows();
  // Takes the numbers given on insertion out of the comparison. Order is still checked, as vectors
  // compare element by element.
  for (FieldRow& row : stored) row.sequence = 0;
  EXPECT_EQ(stored, CatalogueRows());
}

TEST_F(CatalogueTest, BlanksInTheTextsAreExact) {
  Fill();
  const std::string separator = database.FindRow("notat_2").value().value;
  // 47 stars with one blank between neighbours: 47 + 46 = 93.
  EXPECT_EQ(separator.size(), 93u);
  EXPECT_EQ(std::count(separator.begin(), separator.end(), '*'), 47);
  EXPECT_EQ(database.FindRow("commandlineSplit").value().info, "~  ;  , ");
}

TEST_F(CatalogueTest, AKeyAlreadyPresentInAnyCaseAddsNothing) {
  InsertKeys({"TOP"});
  Fill();
  const std::vector<std::string> keys = Keys();
  // The row inserted beforehand stands in for the catalogue's own "top": 1 + 46 added rows make
  // the 47 of kExpected.
  ASSERT_EQ(keys.size(), static_cast<std::size_t>(CatalogueRowCount()));
  EXPECT_EQ(keys.front(), "TOP");
  EXPECT_EQ(std::count(keys.begin(), keys.end(), "top"), 0);
  // The catalogue's info for this key is "200"; the empty text shows that the fill left the
  // existing row as it was.
  EXPECT_EQ(database.ReadRows().front().info, "");
}

// Every fill numbers its notes from 1, and a note is inserted even where
// the table holds a note row of that number already.
TEST_F(CatalogueTest, EachFillNumbersItsNotesFromOne) {
  Fill();
  Fill();
  const std::vector<std::string> keys = Keys();
  // The second fill skips the ordinary keys and adds the notes alone: 47 + 10 = 57 rows. Being
  // fatal, the check also keeps the slice below within the vector.
  ASSERT_EQ(keys.size(), static_cast<std::size_t>(CatalogueRowCount() + NoteRowCount()));
  const std::vector<std::string> added(keys.begin() + CatalogueRowCount(), keys.end());
  std::vector<std::string> notes;
  for (int number = 1; number <= NoteRowCount(); ++number) {
    notes.push_back("notat_" + std::to_string(number));
  }
  EXPECT_EQ(added, notes);
}

TEST_F(CatalogueTest, RefillAfterDeletingEverythingNamesTheNotesAgain) {
  Fill();
  database.DeleteAllRows();
  Fill();
  const std::vector<std::string> keys = Keys();
  std::vector<std::string> catalogueKeys;
  for (const FieldRow& row : CatalogueRows()) catalogueKeys.push_back(row.key);
  ASSERT_EQ(keys, catalogueKeys);
  // The third catalogue row is the first note, so numbering does not carry on from the deleted
  // rows.
  EXPECT_EQ(keys[2], "notat_1");
  EXPECT_NE(std::find(keys.begin(), keys.end(), "notat_" + std::to_string(NoteRowCount())),
            keys.end());
}

}  // namespace
}  // namespace pelrax
