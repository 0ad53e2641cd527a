// A field store on a fresh scratch folder, with helpers to set and read rows.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/field_validation.h"
#include "store/catalogue.h"
#include "store/field_database_setup.h"
#include "support/scratch_folder.h"

namespace pelrax::testing {

class ValidationTest : public ::testing::Test {
 protected:
  void SetUp() override { OpenFieldDatabase(database, folder.path()); }

  void FillTheCatalogue() { FillCatalogue(database); }

  // Inserts a row with FeltOK unset.
  void InsertRow(std::string_view key, std::string_view ansiData) {
    FieldRow row;
    row.key = key;
    row.value = ansiData;
    database.InsertRow(row);
  }

  void SetData(std::string_view key, std::string_view ansiData) {
    std::optional<FieldRow> row = database.FindRow(key);
    ASSERT_TRUE(row) << key;
    row->value = ansiData;
    database.UpdateRow(*row);
  }

  // Judges the row that key finds by ruleCode, in memory as the commands
  // judge, and stores the rows again.
  void ValidateField(std::string_view key, std::string_view ruleCode) {
    std::vector<FieldRow> rows = database.ReadRows();
    JudgeKeyByRule(rows, key, ruleCode);
    database.UpdateRows(rows);
  }

  // ValidateField by the key's own rule; nothing for a key without one.
  void ValidateKey(std::string_view key) {
    if (const std::optional<std::string_view> ruleCode = RuleCodeOf(key)) {
      ValidateField(key, *ruleCode);
    }
  }

  // The row as stored.
  FieldRow StoredRow(std::string_view key) {
    for (FieldRow& row : database.ReadRows()) {
      if (row.key == key) return row;
    }
    ADD_FAILURE() << "no row " << key;
    return {};
  }

  ScratchFolder folder;
  FieldDatabase database;
};

}  // namespace pelrax::testing
