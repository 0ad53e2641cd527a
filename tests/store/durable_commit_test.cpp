// A committed edit of the field table is on the disk when the commit
// returns: counted at SQLite's own file layer, whose syncs of the table's
// log a shim around the system's file calls counts.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>

#include "store/field_database_setup.h"
#include "support/scratch_folder.h"
#include "support/table_builder.h"

namespace pelrax {
namespace {

// The system's files with their syncs counted: each file opened through the
// shim is the system's own file, whose methods are kept but for xSync.
class SyncCountingFiles {
 public:
  SyncCountingFiles() {
    system_ = sqlite3_vfs_find(nullptr);
    shim_ = *system_;
    shim_.zName = "sync-counting";
    shim_.xOpen = &Open;
    shim_.pAppData = this;
    sqlite3_vfs_register(&shim_, 1);
  }
  ~SyncCountingFiles() {
    sqlite3_vfs_unregister(&shim_);
    sqlite3_vfs_register(system_, 1);
  }
  SyncCountingFiles(const SyncCountingFiles&) = delete;
  SyncCountingFiles& operator=(const SyncCountingFiles&) = delete;

  int LogSyncs() const { return logSyncs_; }

 private:
  static SyncCountingFiles* Self(sqlite3_vfs* vfs) {
    return static_cast<SyncCountingFiles*>(vfs->pAppData);
  }

  static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags,
                  int* outFlags) {
    SyncCountingFiles* self = Self(vfs);
    const int code = self->system_->xOpen(self->system_, name, file, flags, outFlags);
    if (code != SQLITE_OK || file->pMethods == nullptr || (flags & SQLITE_OPEN_WAL) == 0) {
      return code;
    }
    // One table of methods for every log file: the system's, but xSync.
    if (self->logMethods_.xSync == nullptr) {
      self->logMethods_ = *file->pMethods;
      self->systemSync_ = file->pMethods->xSync;
      self->logMethods_.xSync = &Sync;
      current_ = self;
    }
    file->pMethods = &self->logMethods_;
    return code;
  }

  static int Sync(sqlite3_file* file, int flags) {
    ++current_->logSyncs_;
    return current_->systemSync_(file, flags);
  }

  static inline SyncCountingFiles* current_ = nullptr;
  sqlite3_vfs* system_ = nullptr;
  sqlite3_vfs shim_{};
  sqlite3_io_methods logMethods_{};
  int (*systemSync_)(sqlite3_file*, int) = nullptr;
  int logSyncs_ = 0;
};

TEST(DurableCommitTest, EveryCommittedEditIsSyncedBeforeItReturns) {
  SyncCountingFiles files;
  testing::ScratchFolder folder;
  FieldDatabase database;
  OpenFieldDatabase(database, folder.path());
  testing::InsertRows(database, {{"firmanavn", "Kiosken"}});
  FieldRow row = *database.FindRow("firmanavn");

  for (const char* value : {"Bageriet", "Kiosken", "Bageriet"}) {
    const int before = files.LogSyncs();
    row.value = value;
    database.UpdateRow(row);
    EXPECT_GE(files.LogSyncs(), before + 1) << "an edit was committed without a sync of the log";
  }
  database.Close();
}

}  // namespace
}  // namespace pelrax
