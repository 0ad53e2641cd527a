/*
 * Stores the rows a judgement changed inside one transaction, and opens none where the judgement
 * changed nothing.
 */
#include "commands/judgement_store.h"

#include "store/commit_even_on_error.h"

namespace pelrax {

void StoreJudgement(FieldDatabase& database, const std::vector<FieldRow>& rows,
                    const RowsJudgement& judgement) {
  if (judgement.changed.empty()) return;
  CommitEvenOnError transaction(database);
  database.UpdateRows(ChangedRows(rows, judgement));
  transaction.Commit();
}

}  // namespace pelrax
