#include "store/commit_even_on_error.h"

#include "store/store_error.h"

namespace pelrax {
namespace {

void RollBack(FieldDatabase& database) {
  try {
    database.RollBack();
  } catch (const StoreError&) {
    // The store may have ended the transaction itself.
  }
}

}  // namespace

CommitEvenOnError::CommitEvenOnError(FieldDatabase& database) : database_(database) {
  database_.Begin();
}

CommitEvenOnError::~CommitEvenOnError() {
  if (!open_) return;
  try {
    database_.Commit();
  } catch (const StoreError&) {
    RollBack(database_);
  }
}

void CommitEvenOnError::Commit() {
  open_ = false;
  try {
    database_.Commit();
  } catch (const StoreError&) {
    RollBack(database_);
    throw;
  }
}

}  // namespace pelrax
