#include "commands/stored_together.h"

#include "store/store_error.h"

namespace pelrax {
namespace {

// A commit that fails (a full disk, say) leaves the table as it was before
// the command. The connection must not stay inside the transaction, or every
// later command would fail to begin its own; and the cursors must show the
// table as it now is, not rows that were never stored.
void LeaveFailedTransaction(FieldStore& store) {
  try {
    store.Database.Execute("ROLLBACK");
  } catch (const StoreError&) {
    // The store may have ended the transaction itself.
  }
  try {
    RefreshBothCursors(store);
  } catch (const StoreError&) {
    // The error that ended the command is the one to show.
  }
}

}  // namespace

StoredTogether::StoredTogether(FieldStore& store) : store_(store) {
  store_.Database.Execute("BEGIN");
}

StoredTogether::~StoredTogether() {
  if (!open_) return;
  // An error is ending the command; it, not a failed commit, is what the user
  // sees.
  try {
    store_.Database.Execute("COMMIT");
  } catch (const StoreError&) {
    LeaveFailedTransaction(store_);
  }
}

void StoredTogether::Commit() {
  open_ = false;
  try {
    store_.Database.Execute("COMMIT");
  } catch (const StoreError&) {
    LeaveFailedTransaction(store_);
    throw;
  }
}

}  // namespace pelrax
