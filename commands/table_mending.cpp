/*
 * Swaps a damaged field table for a new one, when it is opened or when a running step meets the
 * damage.
 */
#include "commands/table_mending.h"

#include "store/field_database_setup.h"
#include "store/store_error.h"
#include "text/danish_texts.h"

namespace pelrax {

// The new table is filled again by a load.
std::optional<std::string> OpenTableOrMend(FieldDatabase& database,
                                           const std::filesystem::path& folder) {
  return OpenOrReplaceFieldDatabase(database, folder, kLoadButtonText);
}

void RunMendingDamage(FieldDatabase& database, const std::function<void()>& step) {
  try {
    step();
  } catch (const StoreError& error) {
    if (error.Failure() != StoreFailure::kDamaged) throw;
    // step is not run again on the new table; the caller must start over.
    throw MendedTableError(ReplaceDamagedFieldDatabase(database, error, kLoadButtonText));
  }
}

}  // namespace pelrax
