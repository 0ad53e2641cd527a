// The console's historik and gendan: the earlier setups of a till's setup
// file (history/setup_history.h) listed, and one of them made the setup file
// again through saet's own save, so that the lock, the checks, the carrying
// rule and the history itself hold for a restore as for any save.
#pragma once

#include <cstddef>
#include <filesystem>

#include "console/console_report.h"
#include "console/history_report.h"
#include "setupfile/setup_file_writer.h"

namespace pelrax {

// The earlier setups of the setup file in folder, newest first, or why they
// cannot be listed: a setup file that cannot be read, as the other commands
// say it.
HistoryOutcome ListHistory(const std::filesystem::path& folder);

// Makes earlier setup number (1 the newest, as ListHistory numbers them)
// the setup file in folder again, as saet sets values: each value it gives
// a row stored as a typed one, the save then run as saet runs it.
void Restore(const std::filesystem::path& folder, std::size_t number, bool trialOnly,
             const StampClock& clock, ConsoleOutcome& outcome);

}  // namespace pelrax
