/*
 * Sends BEGIN on construction and COMMIT once, from Commit() or else from the destructor; open_
 * tells the destructor which.
 */
#include "store/commit_even_on_error.h"

#include "store/store_error.h"

namespace pelrax {
namespace {

void RollBack(FieldDatabase& database) {
  try {
    database.Execute("ROLLBACK");
  } catch (const StoreError&) {
    // The store may have ended the transaction itself.
  }
}

}  // namespace

CommitEvenOnError::CommitEvenOnError(FieldDatabase& database) : database_(database) {
  database_.Execute("BEGIN");
}

CommitEvenOnError::~CommitEvenOnError() {
  if (!open_) return;
  try {
    database_.Execute("COMMIT");
  } catch (const StoreError&) {
    // The error stops here, as the destructor may run while another exception is in flight.
    RollBack(database_);
  }
}

void CommitEvenOnError::Commit() {
  // Cleared before the attempt, so the destructor does not commit again if this one throws.
  open_ = false;
  try {
    database_.Execute("COMMIT");
  } catch (const StoreError&) {
    RollBack(database_);
    throw;
  }
}

}  // namespace pelrax
