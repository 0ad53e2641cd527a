// The field table's files as a run leaves them that was killed (or lost its
// power) after it stored rows: the last rows lie in the table's log alone,
// which the next start takes in, and which must stay with its table.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pelrax::testing {

// The table's file and its log in folder, as SQLite names them.
std::filesystem::path TableFileIn(const std::filesystem::path& folder);
std::filesystem::path TableLogIn(const std::filesystem::path& folder);

// A run that stores closedKeys and closes, then one that stores killedKeys
// and is killed: its rows lie in the log alone.
void LeaveTableAsAKilledRunLeavesIt(const std::filesystem::path& folder,
                                    const std::vector<std::string>& closedKeys,
                                    const std::vector<std::string>& killedKeys);

// The keys that the program finds in a table file together with the log
// beside it, where one is given, opened as a start opens them (in a copy, so
// that the files stay as they are).
std::vector<std::string> KeysOfTableFile(const std::filesystem::path& table,
                                         const std::optional<std::filesystem::path>& log);

}  // namespace pelrax::testing
