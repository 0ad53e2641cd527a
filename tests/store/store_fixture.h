// A field store opened on a fresh scratch folder, as the program opens it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scratch_folder.h"
#include "store/field_store.h"

namespace pelrax::testing {

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override { OpenFieldStore(store, folder.path()); }

  // Inserts rows with the given keys through the lookup cursor.
  void InsertKeys(const std::vector<std::string>& keys) {
    for (const auto& key : keys) {
      store.TPELRAX_JSON2.Insert();
      store.TPELRAX_JSON2.WriteText(Column::FeltNavn, key);
      store.TPELRAX_JSON2.Post();
    }
    RefreshBothCursors(store);
  }

  // Ends the program's hold on the table, as the program's end does.
  void CloseStore() {
    store.TPELRAX_JSON.Close();
    store.TPELRAX_JSON2.Close();
    store.Database.Close();
  }

  // The keys of a cursor's view, in its order.
  static std::vector<std::string> Keys(FieldCursor& cursor) {
    std::vector<std::string> keys;
    for (cursor.First(); !cursor.AtEnd(); cursor.Next()) {
      keys.push_back(cursor.ReadText(Column::FeltNavn));
    }
    return keys;
  }

  ScratchFolder folder;
  FieldStore store;
};

}  // namespace pelrax::testing
