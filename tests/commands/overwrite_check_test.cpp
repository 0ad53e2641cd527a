// Whether a save may write over the setup file: the snapshot of what this
// program last read or wrote against the file as it is now, and the
// question with No as its default where the two differ.
#include "commands/overwrite_check.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "setupfile/setup_file.h"
#include "support/file_bytes.h"
#include "support/recording_dialogs.h"
#include "support/scratch_folder.h"
#include "text/danish_texts.h"
#include "text/fill_in.h"

namespace pelrax {
namespace {

using testing::RecordingDialogs;
using Kind = RecordingDialogs::Kind;

const std::string kKnownBytes = testing::CrLfLines({"{", R"("firmanavn" : "Butik",)", "}"});
const std::string kOtherBytes = testing::CrLfLines({"{", R"("firmanavn" : "Anden",)", "}"});

// A read that fails as a dropped network share does.
int ReadThatFails(platform::NativeFile, char*, std::size_t, std::size_t& done) {
  done = 0;
  return EIO;
}

struct OverwriteCase {
  const char* name;
  bool known;                      // a snapshot was taken of kKnownBytes
  std::optional<std::string> now;  // the file's bytes now; none: no file
  bool readFails;                  // the file is there but cannot be read
  bool answer;                     // the answer to a question
  bool asked;
  bool agreed;
  friend void PrintTo(const OverwriteCase& c, std::ostream* os) { *os << c.name; }
};

class OverwriteCheckTest : public ::testing::TestWithParam<OverwriteCase> {};

TEST_P(OverwriteCheckTest, AsksOnlyWhereTheFileChangedElsewhere) {
  const OverwriteCase& c = GetParam();
  const testing::ScratchFolder folder;
  const auto path = SetupFilePath(folder.path());
  testing::WriteBytes(path, kKnownBytes);
  const std::optional<SetupFileSnapshot> known = ReadSetupFileSnapshot(path);
  ASSERT_TRUE(known);
  std::filesystem::remove(path);
  if (c.now) testing::WriteBytes(path, *c.now);
  RecordingDialogs dialogs({c.answer}, false);

  std::optional<SetupFileSnapshot> handedIn = c.known ? known : std::nullopt;
  const bool agreed = OverwriteAgreed(handedIn, path, dialogs, known->Values(),
                                      c.readFails ? ReadThatFails : platform::SystemRead);

  EXPECT_EQ(agreed, c.agreed);
  // A Yes to the question makes the file as it is now the one agreed to.
  if (c.asked && agreed) {
    ASSERT_TRUE(handedIn);
    EXPECT_EQ(handedIn->Fingerprint(), FingerprintOf(*c.now));
  }
  std::vector<RecordingDialogs::Shown> expected;
  if (c.asked) expected.push_back({Kind::QuestionNoByDefault, kSetupFileChangedQuestion});
  EXPECT_EQ(dialogs.AllShown(), expected);
  // The check reads and never writes.
  if (c.now) {
    EXPECT_EQ(testing::ReadBytes(path), *c.now);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OverwriteCheckTest,
    ::testing::Values(
        OverwriteCase{"NothingKnownAsksNothing", false, kOtherBytes, false, false, false, true},
        OverwriteCase{"SameBytesAskNothing", true, kKnownBytes, false, false, false, true},
        OverwriteCase{"OtherBytesAnsweredYes", true, kOtherBytes, false, true, true, true},
        OverwriteCase{"OtherBytesAnsweredNo", true, kOtherBytes, false, false, true, false},
        OverwriteCase{"OneByteMoreAsks", true, kKnownBytes + "\r\n", false, false, true, false},
        OverwriteCase{"MissingFileIsTheSavesToReport", true, std::nullopt, false, false, false,
                      true},
        OverwriteCase{"UnreadableFileIsTheSavesToReport", true, kOtherBytes, true, false, false,
                      true}),
    [](const auto& row) { return std::string(row.param.name); });

struct DetailsCase {
  const char* name;
  std::string now;    // the file's bytes now, another program's
  std::string table;  // the setup that the save would write
  // The three lists, each a line a change or key; empty for "(ingen)".
  std::vector<std::string> elsewhere;
  std::vector<std::string> here;
  std::vector<std::string> both;
  friend void PrintTo(const DetailsCase& c, std::ostream* os) { *os << c.name; }
};

std::string Changed(const char* key, const char* before, const char* after) {
  return FillIn(kValueChangedText, {key, before, after});
}

std::string ExpectedList(const char* heading, const std::vector<std::string>& lines) {
  std::string text = heading;
  if (lines.empty()) return text + "\n" + kNoChangesLine;
  for (const std::string& line : lines) text += "\n" + line;
  return text;
}

class OverwriteDetailsTest : public ::testing::TestWithParam<DetailsCase> {};

// The question's details say what the other program changed since this
// program last read or wrote the file, what the table changes, and the keys
// that both changed.
TEST_P(OverwriteDetailsTest, ListWhatEachSideChangedAndTheKeysOfBoth) {
  const DetailsCase& c = GetParam();
  const testing::ScratchFolder folder;
  const auto path = SetupFilePath(folder.path());
  testing::WriteBytes(path, kKnownBytes);
  std::optional<SetupFileSnapshot> known = ReadSetupFileSnapshot(path);
  ASSERT_TRUE(known);
  testing::WriteBytes(path, c.now);
  RecordingDialogs dialogs({false}, false);

  EXPECT_FALSE(OverwriteAgreed(known, path, dialogs, SetupValuesOf(c.table)));

  ASSERT_EQ(dialogs.AllDetails().size(), 1u);
  EXPECT_EQ(dialogs.AllDetails()[0], ExpectedList(kOtherProgramChangesHeading, c.elsewhere) +
                                         "\n\n" + ExpectedList(kTableChangesHeading, c.here) +
                                         "\n\n" + ExpectedList(kChangedInBothHeading, c.both));
}

const std::string kTwoKeysBytes =
    testing::CrLfLines({"{", R"("firmanavn" : "Butik",)", R"("cvr_nummer" : "12345678",)", "}"});

INSTANTIATE_TEST_SUITE_P(
    Cases, OverwriteDetailsTest,
    ::testing::Values(
        DetailsCase{"BothChangedTheSameKey",
                    kOtherBytes,
                    testing::CrLfLines({"{", R"("firmanavn" : "Min Butik",)", "}"}),
                    {Changed("firmanavn", "Butik", "Anden")},
                    {Changed("firmanavn", "Butik", "Min Butik")},
                    {"firmanavn"}},
        DetailsCase{"EachChangedAKeyOfItsOwn",
                    kTwoKeysBytes,
                    testing::CrLfLines({"{", R"("firmanavn" : "Min Butik",)", "}"}),
                    {FillIn(kKeyAddedText, {"cvr_nummer", "12345678"})},
                    {Changed("firmanavn", "Butik", "Min Butik")},
                    {}},
        DetailsCase{"OnlyTheBytesChangedElsewhere", kKnownBytes + "\r\n", kKnownBytes, {}, {}, {}}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace pelrax
