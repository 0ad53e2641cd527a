// Feeds arbitrary file bytes to the setup file reader. Beside the sanitizers
// it checks that the entries are those of the plain reader, which follows the
// rules step by step, that every key and value fits the width of a line, and
// that the entries do not depend on the size of the blocks the file is read in.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "setupfile/line_reader.h"
#include "support/plain_setup_reader.h"
#include "support/setup_entries.h"

namespace {

using namespace pelrax;

void Check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const testing::SetupEntries entries = testing::EntriesOf(bytes, LineReader::kDefaultBlockSize);
  Check(entries == testing::PlainSetupEntries(bytes), "the entries differ from the plain reader's");
  for (const auto& [key, value] : entries) {
    Check(key.size() <= LineReader::kLineWidth && value.size() <= LineReader::kLineWidth,
          "an entry is wider than a line");
  }
  Check(testing::EntriesOf(bytes, 7) == entries, "the entries depend on the block size");
  return 0;
}
