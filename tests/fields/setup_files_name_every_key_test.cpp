// The setup files that must hold a line for every row of the catalogue: a new
// key in the field definitions needs a line in each, and this says where;
// each file is the writer's file of its own values, so a new note's
// numbers and a key's place are the definitions', and where one lags this
// prints the file as it should be.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "fields/field_definitions.h"
#include "history/setup_differences.h"
#include "setupfile/setup_file_writer.h"
#include "store/catalogue.h"
#include "support/file_bytes.h"
#include "support/fixed_clock.h"
#include "text/letter_case.h"

namespace pelrax {
namespace {

struct SetupFileCase {
  const char* name;
  std::filesystem::path path;
  // Laid out by the writer, of values it carries; the fuzzer's seed holds
  // values that its reader changes, on purpose.
  bool written;
  friend void PrintTo(const SetupFileCase& c, std::ostream* os) { *os << c.path; }
};

// The keys of the file's lines in order: what stands between the first two
// double quotes of each line that begins with one.
std::vector<std::string> KeysInFile(const std::string& bytes) {
  std::vector<std::string> keys;
  std::istringstream lines(bytes);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line.front() != '"') continue;
    const std::size_t end = line.find('"', 1);
    if (end != std::string::npos) keys.push_back(line.substr(1, end - 1));
  }
  return keys;
}

class SetupFileNamesEveryKeyTest : public ::testing::TestWithParam<SetupFileCase> {};

TEST_P(SetupFileNamesEveryKeyTest, InTheOrderOfTheFieldDefinitions) {
  const std::filesystem::path& path = GetParam().path;
  const std::vector<std::string> keys = KeysInFile(testing::ReadBytes(path));
  auto next = keys.begin();
  std::string previous = "{";
  for (const FieldRow& row : CatalogueRows()) {
    const auto found = std::find(next, keys.end(), row.key);
    if (found == keys.end()) {
      ADD_FAILURE() << path.string() << " has no line for the key " << row.key
                    << "; it belongs after the line of " << previous;
    } else {
      next = found + 1;
    }
    previous = row.key;
  }
}

// The file that the writer makes of the catalogue's rows with the values of
// bytes (the catalogue's where bytes lack a key, the notes' own texts), and
// the stamp of the fixed clock that the files carry.
std::string WrittenFileOf(const std::string& bytes) {
  std::vector<std::pair<std::string, std::string>> values;
  const std::vector<SetupValue> inFile = SetupValuesOf(bytes);
  const std::vector<FieldRow> rows = CatalogueRows();
  for (const FieldRow& row : rows) {
    std::string value = row.value;
    for (const SetupValue& entry : inFile) {
      if (UpperCasedAscii(entry.key) == UpperCasedAscii(row.key)) value = entry.value;
    }
    values.emplace_back(row.key, value);
  }
  std::vector<EntryToWrite> entries;
  for (const auto& [key, value] : values) {
    entries.push_back({key, value, FieldHas(key, kBareNumber)});
  }
  return SetupFileBytes(entries, testing::FixedClock());
}

TEST_P(SetupFileNamesEveryKeyTest, IsTheWritersFileOfItsValues) {
  const std::filesystem::path& path = GetParam().path;
  if (!GetParam().written) GTEST_SKIP() << "not the writer's file";
  const std::string bytes = testing::ReadBytes(path);
  const std::string expected = WrittenFileOf(bytes);
  if (bytes == expected) return;
  // Its CR LF lines as a file, to copy over the one that lags.
  const std::filesystem::path right =
      std::filesystem::absolute(std::string("should-be-") + GetParam().name + ".json");
  testing::WriteBytes(right, expected);
  ADD_FAILURE() << path.string() << " is not the writer's file of its values. It should hold "
                << "the bytes of " << right.string() << ", which are:\n"
                << expected;
}

// The golden file that the commands' and the window's saves are compared
// with, the sample that scripts/run-editor.sh gives a first start and that
// the end-to-end tests compare with, and the fuzzer's seed that reaches every
// row.
INSTANTIATE_TEST_SUITE_P(
    Files, SetupFileNamesEveryKeyTest,
    ::testing::Values(SetupFileCase{"GoldenCompleteFile", testing::DataFile("complete.json"), true},
                      SetupFileCase{"SampleSetupFile", PELRAX_SAMPLE_SETUP_FILE, true},
                      SetupFileCase{"FuzzSeedOfTheWholeCatalogue", PELRAX_FUZZ_FULL_CATALOGUE,
                                    false}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace pelrax
