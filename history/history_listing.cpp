/*
 * Walks the generations in the order ListGenerations gives, comparing each with the state that
 * followed it, which is carried along so that no file is read twice.
 */
#include "history/history_listing.h"

#include <optional>

#include "platform/file_system.h"
#include "platform/shared_read_file.h"

namespace pelrax {

std::vector<HistoryEntry> HistoryOf(const std::filesystem::path& setupFile) {
  std::vector<HistoryEntry> entries;
  const std::optional<std::string> now = platform::ReadWholeFile(setupFile);
  // The setup after the newest generation: the file as it is now.
  std::optional<std::vector<SetupValue>> after;
  if (now) after = SetupValuesOf(*now);
  int number = 0;
  for (Generation& generation : ListGenerations(setupFile)) {
    HistoryEntry entry;
    entry.number = ++number;
    const std::optional<std::string> bytes =
        platform::ReadWholeFile(platform::LongPathForm(generation.file));
    // Moved only now, because the read above still needs its path.
    entry.generation = std::move(generation);
    entry.readable = bytes.has_value();
    std::optional<std::vector<SetupValue>> values;
    if (bytes) values = SetupValuesOf(*bytes);
    entry.changesKnown = values && after;
    if (entry.changesKnown) entry.changes = DifferencesBetween(*values, *after);
    // An unreadable generation leaves this empty, so the next, older one has unknown changes too.
    after = std::move(values);
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace pelrax
