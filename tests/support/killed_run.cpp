/*
 * Builds the state of a killed run by copying the table and its log aside while the database is
 * still open, then putting both back after the close. Reading such a pair happens in a scratch
 * copy, since opening and closing the table would take the log in and change the files.
 */
#include "support/killed_run.h"

#include "platform/file_system.h"
#include "store/field_table.h"
#include "support/scratch_folder.h"
#include "support/table_builder.h"

namespace pelrax::testing {

std::filesystem::path TableFileIn(const std::filesystem::path& folder) {
  return folder / "PELRAX_JSON.sqlite";
}

std::filesystem::path TableLogIn(const std::filesystem::path& folder) {
  return folder / "PELRAX_JSON.sqlite-wal";
}

void LeaveTableAsAKilledRunLeavesIt(const std::filesystem::path& folder,
                                    const std::vector<std::string>& closedKeys,
                                    const std::vector<std::string>& killedKeys) {
  {
    // Closes at the end of the block, so closedKeys are in the table's own file before the second
    // run starts.
    FieldDatabase closedRun;
    OpenFieldTable(closedRun, folder);
    InsertKeys(closedRun, closedKeys);
  }
  // Declared outside the block below, so that the copies outlive the close of killedRun.
  ScratchFolder atTheKill;
  {
    FieldDatabase killedRun;
    OpenFieldTable(killedRun, folder);
    InsertKeys(killedRun, killedKeys);
    // What the disk holds at the moment of the kill; the close that follows
    // takes the log into the table.
    std::filesystem::copy_file(TableFileIn(folder), TableFileIn(atTheKill.path()));
    std::filesystem::copy_file(TableLogIn(folder), TableLogIn(atTheKill.path()));
  }
  // The system's copy: MinGW's std::filesystem refuses to copy over a file.
  platform::CopyFileTo(TableFileIn(atTheKill.path()), TableFileIn(folder));
  // The log goes back together with the table file copied at the same moment; the two belong
  // together.
  platform::CopyFileTo(TableLogIn(atTheKill.path()), TableLogIn(folder));
}

std::vector<std::string> KeysOfTableFile(const std::filesystem::path& table,
                                         const std::optional<std::filesystem::path>& log) {
  // Declared before the database, so it is destroyed after it: the files are closed before their
  // folder is removed.
  ScratchFolder copy;
  std::filesystem::copy_file(table, TableFileIn(copy.path()));
  if (log) std::filesystem::copy_file(*log, TableLogIn(copy.path()));
  FieldDatabase database;
  OpenFieldTable(database, copy.path());
  return KeysOf(database);
}

}  // namespace pelrax::testing
