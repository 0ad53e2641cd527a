// A field store on a fresh scratch folder, with helpers to set and read rows.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "scratch_folder.h"
#include "store/catalogue.h"
#include "store/field_store.h"

namespace pelrax::testing {

class RulesTest : public ::testing::Test {
 protected:
  void SetUp() override { OpenFieldStore(store, folder.path()); }

  void FillTheCatalogue() {
    FillCatalogue(store);
    RefreshBothCursors(store);
  }

  // Inserts a row with FeltOK unset.
  void InsertRow(std::string_view key, std::string_view ansiData) {
    store.TPELRAX_JSON2.Insert();
    store.TPELRAX_JSON2.WriteAnsi(Column::FeltNavn, key);
    store.TPELRAX_JSON2.WriteAnsi(Column::FeltData, ansiData);
    store.TPELRAX_JSON2.Post();
    RefreshBothCursors(store);
  }

  void SetData(std::string_view key, std::string_view ansiData) {
    ASSERT_TRUE(store.TPELRAX_JSON2.FindKey(key)) << key;
    store.TPELRAX_JSON2.Edit();
    store.TPELRAX_JSON2.WriteAnsi(Column::FeltData, ansiData);
    store.TPELRAX_JSON2.Post();
    RefreshBothCursors(store);
  }

  // The row as stored, whatever the cursors show.
  FieldRow StoredRow(std::string_view key) {
    for (FieldRow& row : store.Database.ReadRows()) {
      if (row.feltNavn == key) return row;
    }
    ADD_FAILURE() << "no row " << key;
    return {};
  }

  ScratchFolder folder;
  FieldStore store;
};

}  // namespace pelrax::testing
