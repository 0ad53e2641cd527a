#include "commands/stored_together.h"

#include "store/store_error.h"

namespace pelrax {
namespace {

// An error ended the command part way: the cursors' views still hold the rows
// as they were before the command's last refresh. Reading them again makes the
// grid show what the table now holds, the current row staying where the
// command stopped. A half-written row is dropped, not stored.
void ShowTableAsStored(FieldStore& store) {
  for (FieldCursor* cursor : {&store.TPELRAX_JSON, &store.TPELRAX_JSON2}) {
    try {
      if (cursor->IsOpen() && cursor->State() != CursorState::Browse) cursor->Cancel();
      if (cursor->IsOpen()) cursor->Refresh();
    } catch (const StoreError&) {
      // The error that ended the command is the one to show.
    }
  }
}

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
  ShowTableAsStored(store);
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
    return;
  }
  ShowTableAsStored(store_);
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
