// One store transaction around everything a command stores.
#pragma once

#include "store/field_database.h"

namespace pelrax {

// Keeps the rows a command stores in one transaction, so that the disk is
// written once per command instead of once per row. The transaction is
// committed on every way out, an error's included: what a command stored
// before it stopped stays stored.
class CommitEvenOnError {
 public:
  // Begins the transaction; raises the store's error if it cannot.
  explicit CommitEvenOnError(FieldDatabase& database);
  // Commits unless Commit() ran. A commit that fails here is rolled back and
  // swallowed: the error that is ending the command is the one to show.
  ~CommitEvenOnError();
  CommitEvenOnError(const CommitEvenOnError&) = delete;
  CommitEvenOnError& operator=(const CommitEvenOnError&) = delete;

  // Commits at once. A commit that fails (a full disk, say) is rolled back,
  // so the table is as before the command and the next command can begin its
  // own transaction; then the store's error is raised.
  void Commit();

 private:
  FieldDatabase& database_;
  bool open_ = true;
};

}  // namespace pelrax
