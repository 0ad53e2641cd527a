/*
 * Turns the rows whose key is defined and has a rule into lines of the form that ValuesFileLines
 * takes.
 */
#include "console/values_template.h"

#include "fields/field_definitions.h"
#include "text/ansi_text.h"
#include "text/danish_texts.h"
#include "text/fill_in.h"

namespace pelrax {

std::string ValuesTemplate(FieldDatabase& database, const std::string& file) {
  std::string text = FillIn(kTemplateHeader, {file});
  for (const FieldRow& row : database.ReadRows()) {
    const FieldDefinition* field = FindField(row.key);
    // Numbered note rows drop out here, since FindField has no entry for notat_1.
    if (field == nullptr || !field->ruleCode) continue;
    if (field->Has(kPerTill)) {
      text += "# " + AnsiToUtf8(row.key) + "=\n";
    } else {
      text += AnsiToUtf8(row.key) + "=" + AnsiToUtf8(row.value) + "\n";
    }
  }
  return text;
}

}  // namespace pelrax
