#include "store/field_table.h"

namespace pelrax {

void CreateFieldTable(FieldDatabase& database) {
  // One statement at a time, each a no-op where its object already exists.
  // A new LbNr is one above the largest in the table, so a row inserted
  // after deletions still comes last.
  database.Execute(
      "CREATE TABLE IF NOT EXISTS PELRAX_JSON\r\n"
      "(LbNr INTEGER PRIMARY KEY, \r\n"
      "FeltOK BOOLEAN, \r\n"
      "FeltNavn VARCHAR(100), \r\n"
      "FeltInfo VARCHAR(100), \r\n"
      "FeltData VARCHAR(250))\r\n");
  database.Execute(
      "CREATE INDEX IF NOT EXISTS \"LbNrIdx\"\r\n"
      "ON PELRAX_JSON(LbNr)\r\n");
  database.Execute(
      "CREATE INDEX IF NOT EXISTS \"FeltNavn\"\r\n"
      "ON PELRAX_JSON(FeltNavn COLLATE NOCASE)\r\n");
}

void OpenFieldTable(FieldDatabase& database, const std::filesystem::path& folder) {
  database.Close();
  database.SetDirectory(folder);
  database.Open();
  CreateFieldTable(database);
}

}  // namespace pelrax
