// Feeds arbitrary file bytes to the setup file reader. Beside the sanitizers
// it checks that the entries are those of the plain reader, which follows the
// rules step by step, that every key and value fits the width of a line, and
// that the entries do not depend on the size of the blocks the file is read in;
// the same for the raw lines that hold the reading up against the file's bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "setupfile/line_reader.h"
#include "setupfile/raw_lines.h"
#include "support/plain_setup_reader.h"
#include "support/setup_entries.h"

namespace {

using namespace pelrax;

void Check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

// The raw entries of bytes handed over in blocks of blockSize.
std::string RawEntriesOf(std::string_view bytes, std::size_t blockSize) {
  std::string seen;
  RawLines lines([&seen](const RawEntry& entry) {
    Check(entry.key.size() <= LineReader::kLineWidth, "a raw key is wider than a line");
    seen.append(entry.key)
        .append(1, '\0')
        .append(entry.valueText)
        .append(1, entry.tooLong ? '1' : '0');
  });
  for (std::size_t at = 0; at < bytes.size(); at += blockSize)
    lines.Add(bytes.substr(at, blockSize));
  lines.End();
  return seen;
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
  Check(RawEntriesOf(bytes, 7) == RawEntriesOf(bytes, LineReader::kDefaultBlockSize),
        "the raw entries depend on the block size");
  return 0;
}
