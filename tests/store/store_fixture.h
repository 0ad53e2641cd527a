// A field store opened on a fresh scratch folder, as the program opens it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/field_database_setup.h"
#include "support/scratch_folder.h"
#include "support/table_builder.h"

namespace pelrax::testing {

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override { OpenFieldDatabase(database, folder.path()); }

  // Inserts rows with the given keys, in that order.
  void InsertKeys(const std::vector<std::string>& keys) { testing::InsertKeys(database, keys); }

  // Ends the program's hold on the table, as the program's end does.
  void CloseDatabase() { database.Close(); }

  // The keys of the table's rows in sequence.
  std::vector<std::string> Keys() { return KeysOf(database); }

  ScratchFolder folder;
  FieldDatabase database;
};

}  // namespace pelrax::testing
