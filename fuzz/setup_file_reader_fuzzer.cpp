// Feeds arbitrary file bytes to the setup file reader. Beside the sanitizers
// it checks that every key and value fits the width of a line, and that the
// entries do not depend on the size of the blocks the file is read in.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "setupfile/line_reader.h"
#include "setupfile/setup_file_reader.h"

namespace {

using namespace pelrax;

using Entries = std::vector<std::pair<std::string, std::string>>;

void Check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

Entries EntriesOf(std::string_view bytes, std::size_t blockSize) {
  LineReader lines(BytesInMemory(bytes), blockSize);
  Entries entries;
  ReadSetupEntries(lines, [&entries](std::string_view key, std::string_view value) {
    Check(key.size() <= LineReader::kLineWidth && value.size() <= LineReader::kLineWidth,
          "an entry is wider than a line");
    entries.emplace_back(key, value);
  });
  return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Check(EntriesOf(bytes, 7) == EntriesOf(bytes, LineReader::kDefaultBlockSize),
        "the entries depend on the block size");
  return 0;
}
