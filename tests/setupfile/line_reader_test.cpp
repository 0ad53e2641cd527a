/*
 * Writes bytes to a scratch file, reads them back through LineReader and compares the lines that
 * come out. The table of cases states the expected lines by hand. The random test has none, so it
 * takes the reading in default-sized blocks as its measure and holds smaller blocks against it.
 * Both go through LinesOf, which opens the file anew for each reading, so no reading position
 * carries over from one block size to the next.
 */
#include "setupfile/line_reader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/fixed_clock.h"
#include "support/scratch_folder.h"
#include "support/table_builder.h"

namespace pelrax {
namespace {

std::vector<std::string> LinesOf(const std::filesystem::path& path, std::size_t blockSize) {
  auto file = platform::SharedReadFile::Open(path);
  // The ASSERT macros return without a value and cannot stand in a function that returns one, so
  // the failure is recorded here and the next line leaves by hand.
  EXPECT_TRUE(file.has_value()) << path;
  if (!file) return {};
  LineReader reader(*file, blockSize);
  std::vector<std::string> lines;
  // Each line is copied into a string before the next call, so the result does not depend on how
  // long the view stays valid.
  std::string_view line;
  while (reader.Next(line)) lines.emplace_back(line);
  return lines;
}

struct LineCase {
  const char* name;
  // A std::string and not a char pointer, because one case holds a NUL byte, which would end a C
  // string early.
  std::string bytes;
  std::vector<std::string> lines;
  // Names the case in test lists instead of dumping its bytes.
  friend void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }
};

class LineReaderTest : public ::testing::TestWithParam<LineCase> {
 protected:
  testing::ScratchFolder folder;
};

// Every case is read with the whole file in one block and with blocks of
// one byte, so that each line end falls on a block boundary once.
TEST_P(LineReaderTest, SplitsTheBytesIntoLines) {
  const LineCase& c = GetParam();
  const auto path = folder.path() / "lines";
  testing::WriteBytes(path, c.bytes);
  EXPECT_EQ(LinesOf(path, LineReader::kDefaultBlockSize), c.lines);
  EXPECT_EQ(LinesOf(path, 1), c.lines);
}

const std::string k250(250, 'a');

// A line keeps at most 250 bytes, with carriage returns not counted: a return, 250 letters, two
// returns and b give the 250 letters, and b is passed over. The byte \x1A stops the reading when
// it begins a line, but otherwise only ends that line, even in the part passed over. "a\n\r" has a
// second, empty line, since a byte follows the line feed although it is dropped. Literals are
// split after \x1A because a following b would be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineReaderTest,
    ::testing::Values(
        LineCase{"EmptyFileHasNoLine", "", {}},
        LineCase{"CrLfAndLfEndLines", "a\r\nb\nc\r\n", {"a", "b", "c"}},
        LineCase{"LastLineNeedsNoLineFeed", "a\r\nb", {"a", "b"}},
        LineCase{"EmptyLinesStay", "\r\n\n\r\nx", {"", "", "", "x"}},
        LineCase{"CarriageReturnsAnywhereAreDropped", "\ra\rb\r\r\n", {"ab"}},
        LineCase{"ByteAfterTheLastLineFeedMakesALine", "a\n\r", {"a", ""}},
        LineCase{"First250BytesTaken", k250 + "bc\r\nd", {k250, "d"}},
        LineCase{"DroppedCarriageReturnsNotCounted", "\r" + k250 + "\r\rb\nd", {k250, "d"}},
        LineCase{"EndMarkAtTheStartEndsTheReading",
                 "a\r\n\x1A"
                 "b\r\nc",
                 {"a"}},
        LineCase{"EndMarkInsideEndsTheLine",
                 "a\x1A"
                 "b\r\n",
                 {"a", "b"}},
        LineCase{"EndMarkInThePassedOverRestEndsTheLine",
                 k250 + "zz\x1A"
                        "b\n",
                 {k250, "b"}},
        LineCase{"NulBytesAreKept", std::string("a\0b\n", 4), {std::string("a\0b", 3)}}),
    [](const auto& row) { return std::string(row.param.name); });

// Lines of random bytes, rich in line ends, end marks and long runs, come
// out the same whatever the size of the blocks the file is read in.
TEST(LineReaderBlocksTest, BlockSizeChangesNoLine) {
  testing::ScratchFolder folder;
  const auto path = folder.path() / "lines";
  // The seed is fixed, so the round number in a failure message leads back to the same file.
  std::mt19937 random(20241213);
  // The long runs make lines reach the 250 byte limit in different ways: 249 y and one a fill it
  // exactly, while 249 y and the two bytes \xC3\xA6 go one over.
  const std::string pieces[] = {"\n",
                                "\r",
                                "\r\n",
                                "\x1A",
                                "a",
                                "\"key\": \"value\",",
                                std::string(120, 'x'),
                                std::string(249, 'y'),
                                "\xC3\xA6",
                                "notat"};
  std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
  std::uniform_int_distribution<int> count(0, 60);
  for (int round = 0; round < 200; ++round) {
    std::string bytes;
    for (int i = count(random); i > 0; --i) bytes += pieces[piece(random)];
    testing::WriteBytes(path, bytes);
    const auto expected = LinesOf(path, LineReader::kDefaultBlockSize);
    // The smallest sizes part a carriage return from its line feed, and those from 250 to 253 put
    // block ends at and just past the width of a line.
    for (const std::size_t blockSize : {1, 2, 3, 7, 250, 251, 252, 253}) {
      ASSERT_EQ(LinesOf(path, blockSize), expected)
          << "block size " << blockSize << ", round " << round;
    }
  }
}

}  // namespace
}  // namespace pelrax
