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

  // Inserts rows with the given keys, in that order.
  void InsertKeys(const std::vector<std::string>& keys) {
    for (const auto& key : keys) {
      FieldRow row;
      row.key = key;
      store.Database.InsertRow(row);
    }
  }

  // Ends the program's hold on the table, as the program's end does.
  void CloseStore() { store.Database.Close(); }

  // The keys of the table's rows in LbNr order.
  std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const FieldRow& row : store.Database.ReadRows()) keys.push_back(row.key);
    return keys;
  }

  ScratchFolder folder;
  FieldStore store;
};

}  // namespace pelrax::testing
