// A field store on a fresh scratch folder, with what the setup file tests
// share: a fixed clock, recorded notices, and the file's bytes.
#pragma once

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "commands/notices.h"
#include "fixed_clock.h"
#include "scratch_folder.h"
#include "setupfile/setup_file.h"
#include "setupfile/setup_file_writer.h"
#include "store/field_store.h"
#include "text/ansi_text.h"

namespace pelrax::testing {

class RecordedNotices final : public Notices {
 public:
  void Notify(std::string_view utf8Text) override { texts.emplace_back(utf8Text); }
  std::vector<std::string> texts;
};

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The names in a folder, to see that a failed save left nothing behind.
inline std::set<std::string> FolderListing(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// Lines joined with CR LF after each, as the setup file holds them.
inline std::string CrLfLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

using KeyValue = std::pair<std::string, std::string>;  // UTF-8

class SetupFileTest : public ::testing::Test {
 protected:
  void SetUp() override { OpenFieldStore(store, folder.path()); }

  std::filesystem::path SetupFile() const { return SetupFilePath(folder.path()); }

  // Inserts rows in the given order (and so LbNr order).
  void InsertRows(const std::vector<KeyValue>& rows) {
    for (const auto& [key, value] : rows) {
      FieldRow row;
      row.key = Utf8ToAnsi(key);
      row.value = Utf8ToAnsi(value);
      store.Database.InsertRow(row);
    }
  }

  // Sets FeltData of the row with key.
  void SetValue(std::string_view key, std::string_view utf8Value) {
    std::optional<FieldRow> row = store.Database.FindRow(Utf8ToAnsi(key));
    ASSERT_TRUE(row) << key;
    row->value = Utf8ToAnsi(utf8Value);
    store.Database.UpdateRow(*row);
  }

  // Every row's key and value in LbNr order, as UTF-8.
  std::vector<KeyValue> Rows() {
    std::vector<KeyValue> rows;
    for (const FieldRow& row : store.Database.ReadRows()) {
      rows.emplace_back(AnsiToUtf8(row.key), AnsiToUtf8(row.value));
    }
    return rows;
  }

  ScratchFolder folder;
  FieldStore store;
  RecordedNotices notices;
};

}  // namespace pelrax::testing
