// The window's Gem in a program of its own, for the test that runs it at
// the same moment as a console saet on one folder: loads the setup file in
// FOLDER as "Indlæs JSON fil" does (into a table in memory, so that two of
// these never share a table file), sets KEY=VALUE as a typed value, and
// saves as "Gem JSON fil" does, answering Yes to the save question and No,
// its default, to the question about a file that another program changed.
//   window_save_probe FOLDER KEY=VALUE
// Exits 0 when the file holds the value, 2 when nothing was written (the
// reason printed), 1 on wrong use or an error.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "commands/commands.h"
#include "commands/grid_edit.h"
#include "commands/outcome_notices.h"
#include "platform/console_arguments.h"
#include "store/field_database_setup.h"

namespace {

class QuietNotices final : public pelrax::Notices {
 public:
  void Notify(std::string_view) override {}
};

int Run(const std::string& folderText, const std::string& assignment) {
  const std::size_t equals = assignment.find('=');
  if (equals == std::string::npos) return 1;
  const std::filesystem::path folder(
      std::u8string(reinterpret_cast<const char8_t*>(folderText.data()), folderText.size()));
  pelrax::FieldDatabase database;
  pelrax::OpenFieldDatabaseInMemory(database, folder);
  pelrax::CommandState state;
  QuietNotices notices;
  pelrax::ReloadFromSetupFile(database, notices, state);
  std::optional<pelrax::FieldRow> row = database.FindRow(assignment.substr(0, equals));
  if (!row) return 1;
  row->value = assignment.substr(equals + 1);
  pelrax::StoreEditedValue(database, *row);
  pelrax::SaveOptions options;
  options.agreeToOverwrite = [] { return false; };
  const pelrax::SaveOutcome outcome = pelrax::SaveToSetupFile(database, state, options);
  if (pelrax::HoldsTheRows(outcome.result)) {
    std::puts("skrevet");
    return 0;
  }
  const std::optional<std::string> notice = pelrax::SaveNotice(outcome);
  std::printf("ikke skrevet: %s\n", notice ? notice->c_str() : "Nej til spørgsmålet");
  return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::vector<std::string> arguments = pelrax::platform::Utf8Arguments(argc, argv);
  if (arguments.size() != 3) return 1;
  try {
    return Run(arguments[1], arguments[2]);
  } catch (const std::exception& error) {
    std::printf("fejl: %s\n", error.what());
    return 1;
  }
}
