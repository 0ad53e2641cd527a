#include "setupfile/setup_values.h"

#include <map>

#include "setupfile/line_reader.h"
#include "setupfile/setup_file_reader.h"
#include "text/letter_case.h"

namespace pelrax {

std::vector<SetupValue> SetupValuesOf(std::string_view bytes) {
  std::vector<SetupValue> values;
  std::map<std::string, std::size_t, std::less<>> placeOfKey;
  LineReader lines(BytesInMemory(bytes));
  ReadSetupEntries(lines, [&](const EntryAsRead& entry) {
    if (entry.Key().empty()) return;
    const auto [place, isNew] = placeOfKey.try_emplace(UpperCasedAscii(entry.Key()), values.size());
    if (isNew) {
      values.push_back({std::string(entry.Key()), std::string(entry.Value())});
    } else {
      values[place->second].value = std::string(entry.Value());
    }
  });
  return values;
}

}  // namespace pelrax
