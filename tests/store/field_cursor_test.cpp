/*
 * Exercises the two cursors that a FieldStore keeps on one table: TPELRAX_JSON runs in the order
 * of insertion, TPELRAX_JSON2 by key without regard to case. A change goes through Edit or Insert,
 * then WriteText, then Post, and Cancel drops it. Each cursor reads its own copy of the rows, so a
 * test that writes through one refreshes the other before it looks there. The fixture supplies the
 * open store, its folder and the helpers that insert and list keys.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/field_store.h"
#include "store/store_error.h"
#include "store_fixture.h"

namespace pelrax {
namespace {

using ::testing::ElementsAre;
using testing::StoreTest;

// GoogleTest takes the suite's name from the fixture class. Test names such as
// TextsAreCutToTheColumnWidth are also used directly on StoreTest elsewhere, so this subclass
// keeps the two sets apart.
class FieldCursorTest : public StoreTest {};

TEST_F(FieldCursorTest, FindKeyMatchesWholeKeyIgnoringCase) {
  InsertKeys({"to_pos_map", "top", "to_pos_file_us", "left"});
  FieldCursor& lookup = store.TPELRAX_JSON2;

  ASSERT_TRUE(lookup.FindKey("TOP"));
  EXPECT_EQ(lookup.ReadText(Column::FeltNavn), "top");

  EXPECT_FALSE(lookup.FindKey("to_pos"));  // only the beginning of keys
  EXPECT_EQ(lookup.ReadText(Column::FeltNavn), "top") << "a failed find moves nothing";
  // The empty text begins every key, so a search by beginning would stop at some row here.
  EXPECT_FALSE(lookup.FindKey(""));
  EXPECT_TRUE(lookup.FindKey("To_Pos_Map"));
}

TEST_F(FieldCursorTest, CursorsRunInTheirOwnOrder) {
  // The capital in "Left" tells the orders apart: compared by bytes, 'L' (0x4C) would come before
  // the 'a' (0x61) of "auto_login".
  InsertKeys({"top", "Left", "auto_login", "zul_ecrid"});
  EXPECT_THAT(Keys(store.TPELRAX_JSON), ElementsAre("top", "Left", "auto_login", "zul_ecrid"));
  EXPECT_THAT(Keys(store.TPELRAX_JSON2), ElementsAre("auto_login", "Left", "top", "zul_ecrid"));
}

// The parameter is the number of rows the table starts with.
class DeleteUntilEmptyTest : public StoreTest, public ::testing::WithParamInterface<int> {};

TEST_P(DeleteUntilEmptyTest, DeletingTheCurrentRowUntilTheEndEmptiesTheTable) {
  std::vector<std::string> keys;
  for (int i = 0; i < GetParam(); ++i) keys.push_back("key_" + std::to_string(i));
  InsertKeys(keys);

  FieldCursor& lookup = store.TPELRAX_JSON2;
  // Delete itself makes the following row current, so the loop has no Next, which would skip rows.
  // With 0 rows, First must leave the cursor at its end, or Delete would run on an empty table.
  lookup.First();
  while (!lookup.AtEnd()) lookup.Delete();

  store.TPELRAX_JSON.Refresh();
  EXPECT_EQ(store.TPELRAX_JSON.RowCount(), 0u);
  EXPECT_TRUE(store.TPELRAX_JSON.AtEnd());
}

INSTANTIATE_TEST_SUITE_P(TableSizes, DeleteUntilEmptyTest, ::testing::Values(0, 1, 2, 5, 47, 300));

TEST_F(FieldCursorTest, DeleteMakesTheFollowingRowCurrentOrTheNewLast) {
  InsertKeys({"a", "b", "c"});
  FieldCursor& lookup = store.TPELRAX_JSON2;
  // From a, b, c the current row goes from b to c, then, with nothing after c, back to a. Only the
  // deletion of a, the last one left, puts the cursor at its end.
  lookup.FindKey("b");
  lookup.Delete();
  EXPECT_EQ(lookup.ReadText(Column::FeltNavn), "c");
  lookup.Delete();
  EXPECT_EQ(lookup.ReadText(Column::FeltNavn), "a");
  EXPECT_FALSE(lookup.AtEnd());
  lookup.Delete();
  EXPECT_TRUE(lookup.AtEnd());
}

TEST_F(FieldCursorTest, TextsAreCutToTheColumnWidth) {
  FieldCursor& lookup = store.TPELRAX_JSON2;
  lookup.Insert();
  lookup.WriteText(Column::FeltNavn, std::string(101, 'n'));
  lookup.WriteText(Column::FeltInfo, std::string(130, 'i'));
  // The letter æ is two bytes in UTF-8 and one, 0xE6, once narrowed. 249 + 1 fills the 250 bytes
  // of the column exactly; a cut made before narrowing would keep only the first half of the
  // letter.
  lookup.WriteText(Column::FeltData, std::string(249, 'd') + "\xC3\xA6" + "tail");
  lookup.Post();
  store.TPELRAX_JSON.Refresh();

  const FieldRow& row = store.TPELRAX_JSON.RowAt(0);
  EXPECT_EQ(row.feltNavn, std::string(100, 'n'));
  EXPECT_EQ(row.feltInfo, std::string(100, 'i'));
  EXPECT_EQ(row.feltData, std::string(249, 'd') + "\xE6") << "cut after narrowing";
}

TEST_F(FieldCursorTest, AssignedTextsAreNarrowed) {
  FieldCursor& lookup = store.TPELRAX_JSON2;
  lookup.Insert();
  lookup.WriteText(Column::FeltNavn, "k");
  lookup.WriteText(Column::FeltData, "\xE2\x82\xAC \xC3\xA6\xC3\xB8\xC3\xA5 \xC5\x81");  // € æøå Ł
  lookup.Post();
  // The euro sign has the single byte 0x80 in Windows-1252, while Ł has none there and becomes a
  // question mark.
  EXPECT_EQ(lookup.ReadText(Column::FeltData), "\x80 \xE6\xF8\xE5 ?");
}

TEST_F(FieldCursorTest, RowInsertedAfterDeletionsComesLast) {
  InsertKeys({"a", "b", "c"});
  FieldCursor& lookup = store.TPELRAX_JSON2;
  lookup.FindKey("a");
  lookup.Delete();
  lookup.FindKey("b");
  lookup.Delete();
  // By key "0_new" would come first, so its place after "c" can only come from its number.
  InsertKeys({"0_new"});
  EXPECT_THAT(Keys(store.TPELRAX_JSON), ElementsAre("c", "0_new"));
  EXPECT_GT(store.TPELRAX_JSON.RowAt(1).lbNr, store.TPELRAX_JSON.RowAt(0).lbNr);
}

TEST_F(FieldCursorTest, AChangeShowsInTheOtherCursorOnlyAfterItsRefresh) {
  InsertKeys({"top"});
  FieldCursor& lookup = store.TPELRAX_JSON2;
  lookup.FindKey("top");
  lookup.Edit();
  lookup.WriteText(Column::FeltData, "200");
  lookup.Post();

  // First moves within the rows already read and does not fetch the posted value.
  store.TPELRAX_JSON.First();
  EXPECT_EQ(store.TPELRAX_JSON.ReadText(Column::FeltData), "");
  store.TPELRAX_JSON.Refresh();
  EXPECT_EQ(store.TPELRAX_JSON.ReadText(Column::FeltData), "200");
}

TEST_F(FieldCursorTest, RefreshStoresAChangedEditAndDropsAnUnchangedOne) {
  InsertKeys({"top", "left"});
  FieldCursor& display = store.TPELRAX_JSON;
  display.First();
  display.Edit();
  display.WriteText(Column::FeltData, "200");
  // Refresh posts the pending change before it reads the rows again, so the text is kept without a
  // call to Post.
  display.Refresh();
  EXPECT_EQ(display.State(), CursorState::Browse);
  EXPECT_EQ(display.ReadText(Column::FeltData), "200");
  EXPECT_EQ(display.ReadText(Column::FeltNavn), "top") << "the current row stays";

  display.Next();
  display.Edit();
  display.Refresh();
  EXPECT_EQ(display.State(), CursorState::Browse);
  EXPECT_EQ(display.ReadText(Column::FeltNavn), "left");
}

TEST_F(FieldCursorTest, BeforePostHandlerCanDropTheChange) {
  InsertKeys({"notat_1", "top"});
  FieldCursor& display = store.TPELRAX_JSON;
  // The handler runs inside Post, before anything is stored. When it cancels, Post returns without
  // an error and the row keeps its stored text.
  display.SetBeforePost([](FieldCursor& cursor) {
    if (cursor.ReadText(Column::FeltNavn).find("notat") != std::string::npos) cursor.Cancel();
  });
  display.First();
  display.Edit();
  display.WriteText(Column::FeltData, "changed");
  EXPECT_NO_THROW(display.Post());
  EXPECT_EQ(display.ReadText(Column::FeltData), "");

  display.Next();
  display.Edit();
  display.WriteText(Column::FeltData, "200");
  display.Post();
  // The second cursor reads the table afresh, which shows that the dropped change is missing there
  // too and not just in the display's own rows.
  store.TPELRAX_JSON2.Refresh();
  store.TPELRAX_JSON2.FindKey("notat_1");
  EXPECT_EQ(store.TPELRAX_JSON2.ReadText(Column::FeltData), "");
  store.TPELRAX_JSON2.FindKey("top");
  EXPECT_EQ(store.TPELRAX_JSON2.ReadText(Column::FeltData), "200");
}

TEST_F(FieldCursorTest, CancelRestoresTheStoredValues) {
  InsertKeys({"top"});
  FieldCursor& display = store.TPELRAX_JSON;
  display.First();
  display.Edit();
  display.WriteText(Column::FeltData, "999");
  display.Cancel();
  EXPECT_EQ(display.ReadText(Column::FeltData), "");
  // The abandoned text must be gone from the rows that the cursor holds as well as from the
  // current field.
  EXPECT_EQ(display.RowAt(0).feltData, "");
}

TEST_F(FieldCursorTest, QuotesInValuesAreDataNotSql) {
  const std::string hostile = "top'; DROP TABLE PELRAX_JSON; --";
  InsertKeys({hostile});
  FieldCursor& lookup = store.TPELRAX_JSON2;
  ASSERT_TRUE(lookup.FindKey(hostile));
  lookup.Edit();
  lookup.WriteText(Column::FeltData, "'); DELETE FROM PELRAX_JSON; --");
  lookup.Post();
  CloseStore();

  // A new store reads from the file, so the row count and the key come from what was really
  // stored.
  FieldStore reopened;
  OpenFieldStore(reopened, folder.path());
  ASSERT_EQ(reopened.TPELRAX_JSON.RowCount(), 1u);
  EXPECT_EQ(reopened.TPELRAX_JSON.RowAt(0).feltNavn, hostile);
}

TEST_F(FieldCursorTest, WritingOutsideEditOrInsertFails) {
  InsertKeys({"top"});
  // First leaves the cursor browsing on a row, and even with a current row WriteText needs an Edit
  // or Insert before it.
  store.TPELRAX_JSON.First();
  EXPECT_THROW(store.TPELRAX_JSON.WriteText(Column::FeltData, "1"), StoreError);
}

}  // namespace
}  // namespace pelrax
