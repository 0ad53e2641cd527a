#include "support/damaged_table.h"

#include "store/field_database.h"
#include "store/field_database_setup.h"
#include "support/table_builder.h"

namespace pelrax::testing {

void LeaveTableWithDamagedKeyIndex(const std::filesystem::path& folder,
                                   const std::vector<std::string>& keys) {
  {
    FieldDatabase database;
    OpenFieldDatabase(database, folder);
    InsertKeys(database, keys);
    // An index that never holds a row, whose pages then stand in for those
    // of the index on FeltNavn; the schema is read anew at the next open.
    database.Execute("CREATE INDEX emptyKeys ON PELRAX_JSON(FeltInfo) WHERE 0");
    database.Execute("CREATE TEMP TABLE roots AS SELECT name, rootpage FROM sqlite_schema");
    database.Execute("PRAGMA writable_schema=ON");
    database.Execute(
        "UPDATE sqlite_schema SET rootpage = (SELECT rootpage FROM temp.roots WHERE name = "
        "'emptyKeys') WHERE name = 'FeltNavn'");
    database.Execute(
        "UPDATE sqlite_schema SET rootpage = (SELECT rootpage FROM temp.roots WHERE name = "
        "'FeltNavn') WHERE name = 'emptyKeys'");
    database.Execute("PRAGMA writable_schema=OFF");
  }
}

}  // namespace pelrax::testing
