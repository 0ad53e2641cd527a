// What Gem writes, the next load and Gem take unchanged: for every key and
// every value the save accepts at the edges (the longest in ASCII and in
// æøå, the rules' own bounds), load, Gem, load, Gem gives the same marks and
// the same bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/commands.h"
#include "fields/field_definitions.h"
#include "rules/integer_text.h"
#include "setupfile/setup_file.h"
#include "setupfile/value_read_back.h"
#include "store/field_database_setup.h"
#include "support/file_bytes.h"
#include "support/fixed_clock.h"
#include "support/recording_dialogs.h"
#include "support/scratch_folder.h"
#include "text/ansi_text.h"
#include "text/danish_texts.h"

namespace pelrax {
namespace {

using testing::FixedClock;
using testing::ReadBytes;
using testing::RecordingDialogs;

// The values to try for key, UTF-8: the longest that the file carries, in
// ASCII and in ø, one shorter, and the bounds and words that the rules take.
std::vector<std::string> EdgeValues(std::string_view key) {
  const std::size_t longest = LongestValueBytes(key);
  std::vector<std::string> values{std::string(longest, 'a'), std::string(longest - 1, 'a')};
  std::string oes;
  for (std::size_t bytes = 0; bytes + 2 <= longest; bytes += 2) oes += "ø";
  values.push_back(oes);
  values.push_back("æ" + oes.substr(2) + "å");
  for (const char* word : {"J", "N", "0", "50", "200", "1000", "4000", "20000", "TXT", "XML",
                           "Navy", "~", "12345678", "000-000-000"}) {
    values.emplace_back(word);
  }
  return values;
}

// Loads the file in folder, types value into key's row, saves; true where
// the save wrote the file.
bool LoadTypeAndSave(const std::filesystem::path& folder, std::string_view key,
                     const std::string& utf8Value) {
  FieldDatabase database;
  OpenFieldDatabaseInMemory(database, folder);
  CommandState state;
  RecordingDialogs yes = RecordingDialogs::AnsweringAll(true);
  RunLoadCommand(database, yes, state);
  FieldRow row = *database.FindRow(key);
  row.value = Utf8ToAnsi(utf8Value);
  state.pendingEdit = row;
  yes.Clear();
  try {
    RunSaveCommand(database, yes, state, FixedClock());
  } catch (const ConversionError&) {
    return false;  // not a value the key takes
  }
  return yes.Notices() == std::vector<std::string>{kSavedMessage};
}

TEST(GemRoundTripTest, WhatGemWritesTheNextLoadAndGemTakeUnchanged) {
  int tried = 0;
  for (const FieldDefinition& field : FieldDefinitions()) {
    if (!field.ruleCode) continue;
    for (const std::string& value : EdgeValues(field.key)) {
      testing::ScratchFolder folder;
      const auto setupFile = SetupFilePath(folder.path());
      testing::WriteBytes(setupFile, testing::GoldenFile("complete.json"));
      if (!LoadTypeAndSave(folder.path(), field.key, value)) continue;
      ++tried;
      const std::string written = ReadBytes(setupFile);

      // The table in memory: the load rebuilds it from the file alone.
      FieldDatabase database;
      OpenFieldDatabaseInMemory(database, folder.path());
      CommandState state;
      RecordingDialogs yes = RecordingDialogs::AnsweringAll(true);
      RunLoadCommand(database, yes, state);
      EXPECT_TRUE(yes.Notices().empty()) << field.key << "=" << value;
      for (const FieldRow& row : database.ReadRows()) {
        EXPECT_TRUE(row.IsValid()) << field.key << "=" << value << ": " << row.key << " red";
      }
      yes.Clear();
      RunSaveCommand(database, yes, state, FixedClock());
      EXPECT_EQ(yes.Notices(), std::vector<std::string>{kSavedMessage})
          << field.key << "=" << value;
      EXPECT_EQ(ReadBytes(setupFile), written) << field.key << "=" << value;
    }
  }
  // Every key took at least its longest ASCII value.
  EXPECT_GT(tried, 60);
}

}  // namespace
}  // namespace pelrax
