#include <benchmark/benchmark.h>

#include <filesystem>
#include <string_view>

#include "commands/commands.h"
#include "scratch_folder.h"
#include "setupfile/setup_file.h"

namespace pelrax {
namespace {

namespace fs = std::filesystem;

// Every key with a valid value, as the writer lays it out.
fs::path CompleteSetupFile() {
  return fs::path(__FILE__).parent_path().parent_path() / "tests" / "commands" / "data" /
         "complete.json";
}

class AnswerYes : public UserDialogs {
 public:
  bool Confirm(std::string_view) override { return true; }
  void Notify(std::string_view) override {}
};

// A program folder holding the complete setup file and an opened table.
struct ProgramFolder {
  ProgramFolder() {
    fs::copy_file(CompleteSetupFile(), SetupFilePath(folder.path()));
    OpenFieldStore(store, folder.path());
  }
  testing::ScratchFolder folder;
  FieldStore store;
  AnswerYes dialogs;
  GridState grid;
};

// The whole load: delete, fill, read the file, validate all 47 rows.
void BM_LoadCommand(benchmark::State& state) {
  ProgramFolder program;
  for (auto _ : state) RunLoadCommand(program.store, program.dialogs, program.grid);
}
BENCHMARK(BM_LoadCommand)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The whole save of a loaded table: validate, decide, replace the file durably.
void BM_SaveCommand(benchmark::State& state) {
  ProgramFolder program;
  RunLoadCommand(program.store, program.dialogs, program.grid);
  for (auto _ : state) RunSaveCommand(program.store, program.dialogs, program.grid);
}
BENCHMARK(BM_SaveCommand)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace pelrax
