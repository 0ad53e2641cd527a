// One store transaction around the rows a command stores.
#pragma once

#include "store/field_store.h"

namespace pelrax {

// Keeps the rows a command stores in one transaction, so that the disk is
// written once per command instead of once per row. The transaction is
// committed on every way out: what an error leaves stored stays stored.
class StoredTogether {
 public:
  explicit StoredTogether(FieldStore& store);
  ~StoredTogether();
  StoredTogether(const StoredTogether&) = delete;
  StoredTogether& operator=(const StoredTogether&) = delete;

  // Commits at once, raising the store's error if that fails.
  void Commit();

 private:
  FieldStore& store_;
  bool open_ = true;
};

}  // namespace pelrax
