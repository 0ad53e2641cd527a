/*
 * Suggests setup keys for one that the table lacks. NearestKeys measures every key with
 * EditDistance, sorts by the result, and cuts the list by count and by the gap to the best match.
 */
#include "console/nearest_keys.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "fields/field_definitions.h"
#include "text/letter_case.h"

namespace pelrax {
namespace {

// Levenshtein's distance: inserts, deletes and replacements of one byte,
// letter case ignored.
std::size_t EditDistance(std::string_view from, std::string_view to) {
  std::vector<std::size_t> row(to.size() + 1);
  for (std::size_t j = 0; j <= to.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= from.size(); ++i) {
    // One row is overwritten in place, so diagonal keeps the cell up and to the left before it is
    // lost.
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= to.size(); ++j) {
      const std::size_t above = row[j];
      const std::size_t replace =
          diagonal + (FoldAsciiCase(from[i - 1]) == FoldAsciiCase(to[j - 1]) ? 0 : 1);
      row[j] = std::min({above + 1, row[j - 1] + 1, replace});
      diagonal = above;
    }
  }
  return row[to.size()];
}

}  // namespace

std::vector<std::string> NearestKeys(std::string_view key) {
  constexpr std::size_t kMostNamed = 3;
  std::vector<std::pair<std::size_t, std::string_view>> keys;
  for (const FieldDefinition& field : FieldDefinitions()) {
    if (field.IsNote()) continue;
    keys.emplace_back(EditDistance(key, field.key), field.key);
  }
  // Stable, so keys at equal distance stay in file order.
  std::stable_sort(keys.begin(), keys.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> nearest;
  for (const auto& [distance, name] : keys) {
    // With a best distance of 1, keys at 1 and 2 are named and one at 3 ends the list.
    if (nearest.size() == kMostNamed || distance > keys.front().first + 1) break;
    nearest.emplace_back(name);
  }
  return nearest;
}

}  // namespace pelrax
