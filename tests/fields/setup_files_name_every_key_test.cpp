// The setup files that must hold a line for every row of the catalogue: a new
// key in the field definitions needs a line in each, and this says where.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "store/catalogue.h"
#include "support/file_bytes.h"

namespace pelrax {
namespace {

struct SetupFileCase {
  const char* name;
  std::filesystem::path path;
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

// The golden file that the commands' and the window's saves are compared
// with, the sample that scripts/run-editor.sh gives a first start and that
// the end-to-end tests compare with, and the fuzzer's seed that reaches every
// row.
INSTANTIATE_TEST_SUITE_P(
    Files, SetupFileNamesEveryKeyTest,
    ::testing::Values(SetupFileCase{"GoldenCompleteFile", testing::DataFile("complete.json")},
                      SetupFileCase{"SampleSetupFile", PELRAX_SAMPLE_SETUP_FILE},
                      SetupFileCase{"FuzzSeedOfTheWholeCatalogue", PELRAX_FUZZ_FULL_CATALOGUE}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace pelrax
