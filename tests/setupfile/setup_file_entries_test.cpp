/*
 * Checks what ReadSetupFile and the EntriesOf helper hand out for given file bytes: cleaned keys
 * and values, in file order. Entries reach the caller one at a time through a function it passes
 * in, here called the taker. A missing file is reported by the returned error code, while an
 * exception thrown by the taker goes through the reader to the caller.
 */
#include "setupfile/setup_file_reader.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_system.h"
#include "setupfile/setup_file.h"
#include "support/file_bytes.h"
#include "support/fixed_clock.h"
#include "support/scratch_folder.h"
#include "support/setup_entries.h"
#include "support/table_builder.h"

namespace pelrax {
namespace {

using testing::EntriesOf;
using testing::SetupEntries;

// The reader hands out every entry as the file has it, unknown keys and lines
// without a colon included, and leaves out only the lines it passes over.
TEST(SetupEntriesTest, EveryLineButTheSkippedOnesGivesItsCleanedEntryInOrder) {
  // The literal is split after \xB8 because the b of the next letters would count as a hex digit.
  const std::string bytes =
      "{\r\n"
      "\"firmanavn\"                   : \"K\xC3\xB8"
      "bmand\",\r\n"
      "\"notat_1\"                     : \"note\",\r\n"
      "\"ukendt\": \"y\",\r\n"
      "\"top\"                         : 200,\r\n"
      "\"FirmaNavn\": \"igen\",\r\n"
      "\"notat\"                       : \"JSON Setup er opdateret 13-12-2024  19:31:05\"\r\n"
      "}\r\n";
  // Both note lines are missing, and a brace without a colon comes out as a value with an empty
  // key. The second firmanavn keeps its own capitals and is not merged with the first. The UTF-8
  // pair C3 B8 arrives as the single byte F8.
  const SetupEntries expected = {{"", "{"},
                                 {"firmanavn",
                                  "K\xF8"
                                  "bmand"},
                                 {"ukendt", "y"},
                                 {"top", "200"},
                                 {"FirmaNavn", "igen"},
                                 {"", "}"}};
  // Blocks of one byte also split the two-byte letter, which must still convert as one.
  for (const std::size_t blockSize :
       {std::size_t{1}, std::size_t{7}, LineReader::kDefaultBlockSize}) {
    EXPECT_EQ(EntriesOf(bytes, blockSize), expected) << "blocks of " << blockSize;
  }
}

TEST(SetupEntriesTest, MissingFileGivesTheErrorOfNoFileAndNoEntry) {
  testing::ScratchFolder folder;
  int calls = 0;
  const int error =
      ReadSetupFile(SetupFilePath(folder.path()), [&calls](const EntryAsRead&) { ++calls; });
  EXPECT_TRUE(platform::IsNoFileError(error)) << error;
  EXPECT_EQ(calls, 0);
}

// The taker's error ends the reading at its line and passes out.
TEST(SetupEntriesTest, AnErrorOfTheTakerStopsTheReadingAndPassesOut) {
  testing::ScratchFolder folder;
  testing::WriteBytes(SetupFilePath(folder.path()), "\"a\": 1,\r\n\"b\": 2,\r\n\"c\": 3,\r\n");
  std::vector<std::string> keys;
  EXPECT_THROW(ReadSetupFile(SetupFilePath(folder.path()),
                             [&keys](const EntryAsRead& entry) {
                               // The key is recorded before the throw, so b is in the list and a
                               // missing c proves that the reading stopped there.
                               keys.emplace_back(entry.Key());
                               if (entry.Key() == "b") throw std::runtime_error("stop");
                             }),
               std::runtime_error);
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace pelrax
