#include <benchmark/benchmark.h>

#include "store/catalogue.h"
#include "store/field_database_setup.h"
#include "support/scratch_folder.h"

namespace pelrax {
namespace {

// The load command's rebuild of the table: delete every row, then fill the
// catalogue, on a real database file.
void BM_FillCatalogue(benchmark::State& state) {
  testing::ScratchFolder folder;
  FieldDatabase database;
  OpenFieldDatabase(database, folder.path());
  for (auto _ : state) {
    database.DeleteAllRows();
    FillCatalogue(database);
  }
}
BENCHMARK(BM_FillCatalogue)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace pelrax
