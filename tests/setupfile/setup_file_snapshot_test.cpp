// The snapshot's values, which the save's questions compare with the file
// as it is then, are what the history's own reading gives for the same
// bytes, whether the snapshot was read from the file or made of the bytes
// that a save wrote.
#include "setupfile/setup_file_snapshot.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "history/setup_differences.h"
#include "setupfile/setup_file.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace pelrax {
namespace {

using KeyAndValue = std::pair<std::string, std::string>;

std::vector<KeyAndValue> Listed(const std::vector<SetupValue>& values) {
  std::vector<KeyAndValue> listed;
  for (const SetupValue& value : values) listed.emplace_back(value.key, value.value);
  return listed;
}

struct SnapshotCase {
  const char* name;
  std::string bytes;
  friend void PrintTo(const SnapshotCase& c, std::ostream* os) { *os << c.name; }
};

class SnapshotValuesTest : public ::testing::TestWithParam<SnapshotCase> {};

TEST_P(SnapshotValuesTest, AreTheValuesTheHistoryReads) {
  const std::string& bytes = GetParam().bytes;
  const std::vector<KeyAndValue> expected = Listed(SetupValuesOf(bytes));
  ASSERT_FALSE(expected.empty());

  EXPECT_EQ(Listed(SnapshotOfBytes(bytes).Values()), expected);
  const testing::ScratchFolder folder;
  testing::WriteBytes(SetupFilePath(folder.path()), bytes);
  const std::optional<SetupFileSnapshot> read = ReadSetupFileSnapshot(SetupFilePath(folder.path()));
  ASSERT_TRUE(read);
  EXPECT_EQ(Listed(read->Values()), expected);
  // A copy keeps them.
  const SetupFileSnapshot copy = *read;
  EXPECT_EQ(Listed(copy.Values()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SnapshotValuesTest,
    ::testing::Values(
        SnapshotCase{"AGoldenFile", testing::GoldenFile("complete.json")},
        // The later line gives the value, the first one the place.
        SnapshotCase{
            "AKeyTwiceInOtherLetterCase",
            testing::CrLfLines({"{", R"("firmanavn" : "Butik",)", R"("cvr_nummer" : "12345678",)",
                                R"("FIRMANAVN" : "Anden",)", "}"})},
        SnapshotCase{
            "ANoteAndTheStampLine",
            testing::CrLfLines({"{", R"("notat" : "Vejledning",)", R"("firmanavn" : "Butik",)",
                                R"("notat" : "JSON Setup er opdateret 01-01-2027")", "}"})},
        SnapshotCase{
            "ALineLongerThanTheReaderTakes",
            testing::CrLfLines({"{", R"("firmanavn" : ")" + std::string(300, 'x') + "\",", "}"})},
        SnapshotCase{"AValueTheReadingChanges",
                     testing::CrLfLines({"{", R"("zul_ecrid" : " Kasse 1",)", "}"})}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace pelrax
