/*
 * Collects the entries in the order ReadSetupEntries hands them over; a small blockSize makes
 * lines straddle block boundaries.
 */
#include "support/setup_entries.h"

#include "setupfile/line_reader.h"
#include "setupfile/setup_file_reader.h"

namespace pelrax::testing {

SetupEntries EntriesOf(std::string_view bytes, std::size_t blockSize) {
  LineReader lines(BytesInMemory(bytes), blockSize);
  SetupEntries entries;
  ReadSetupEntries(lines, [&entries](const EntryAsRead& entry) {
    entries.emplace_back(entry.Key(), entry.Value());
  });
  return entries;
}

}  // namespace pelrax::testing
