#include "commands/stored_together.h"

#include "store/store_error.h"

namespace pelrax {
namespace {

// After a failed commit the connection must not stay inside the transaction,
// or every later command would fail to begin its own.
void LeaveTransaction(FieldDatabase& database) {
  try {
    database.Execute("ROLLBACK");
  } catch (const StoreError&) {
    // The store may have ended the transaction itself.
  }
}

}  // namespace

StoredTogether::StoredTogether(FieldDatabase& database) : database_(database) {
  database_.Execute("BEGIN");
}

StoredTogether::~StoredTogether() {
  if (!open_) return;
  // An error is ending the command; it, not a failed commit, is what the user
  // sees.
  try {
    database_.Execute("COMMIT");
  } catch (const StoreError&) {
    LeaveTransaction(database_);
  }
}

void StoredTogether::Commit() {
  open_ = false;
  try {
    database_.Execute("COMMIT");
  } catch (const StoreError&) {
    LeaveTransaction(database_);
    throw;
  }
}

}  // namespace pelrax
