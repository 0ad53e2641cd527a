// The history of the setup file as the console's historik and the window's
// dialog show it: the generations newest first, numbered from 1, each with
// what the save that replaced it changed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "history/setup_differences.h"
#include "history/setup_history.h"

namespace pelrax {

struct HistoryEntry {
  int number = 0;  // 1 for the newest
  Generation generation;
  // What differs from this generation to the one after it (for the newest,
  // the setup file as it is now): what the save that replaced it changed.
  std::vector<SetupDifference> changes;
  // The generation's file could be read; otherwise changes is empty.
  bool readable = true;
  // Whether changes says what that save changed: false where this file or
  // the one after it could not be read, and changes is empty for want of
  // knowing, not for want of changes.
  bool changesKnown = true;
};

// Reads the generations of the setup file at setupFile and their files.
std::vector<HistoryEntry> HistoryOf(const std::filesystem::path& setupFile);

}  // namespace pelrax
