#include <benchmark/benchmark.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "commands/commands.h"
#include "commands/grid_edit.h"
#include "platform/file_replace.h"
#include "platform/temporary_file.h"
#include "setupfile/setup_file.h"
#include "store/field_database_setup.h"
#include "store/sqlite_handles.h"
#include "store/store_error.h"
#include "support/file_bytes.h"
#include "support/recording_dialogs.h"
#include "support/scratch_folder.h"

namespace pelrax {
namespace {

namespace fs = std::filesystem;

// A program folder holding the complete setup file and an opened table.
struct ProgramFolder {
  ProgramFolder() {
    // Every key with a valid value, as the writer lays it out.
    fs::copy_file(testing::DataFile("complete.json"), SetupFilePath(folder.path()));
    OpenFieldDatabase(database, folder.path());
  }
  testing::ScratchFolder folder;
  FieldDatabase database;
  testing::RecordingDialogs dialogs{{}, true};
  CommandState grid;
};

// The table's file through SQLite's own calls, set as the program sets it.
class PlainConnection {
 public:
  explicit PlainConnection(const std::string& path) {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    connection_.reset(raw);
    Run("PRAGMA locking_mode=EXCLUSIVE");
    Run("PRAGMA journal_mode=WAL");
    Run("PRAGMA synchronous=FULL");
    insert_ = Prepare(
        "INSERT INTO PELRAX_JSON (FeltOK, FeltNavn, FeltInfo, FeltData) VALUES (?1, ?2, ?3, ?4)");
    select_ = Prepare(
        "SELECT LbNr, FeltOK, FeltNavn, FeltInfo, FeltData FROM PELRAX_JSON "
        "ORDER BY LbNr");
  }

  void Run(const char* sql) { sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr); }

  void Insert(const FieldRow& row) {
    sqlite3_stmt* insert = insert_.get();
    sqlite3_bind_int(insert, 1, row.IsValid() ? 1 : 0);
    sqlite3_bind_text(insert, 2, row.key.data(), static_cast<int>(row.key.size()), SQLITE_STATIC);
    sqlite3_bind_text(insert, 3, row.info.data(), static_cast<int>(row.info.size()), SQLITE_STATIC);
    sqlite3_bind_text(insert, 4, row.value.data(), static_cast<int>(row.value.size()),
                      SQLITE_STATIC);
    sqlite3_step(insert);
    sqlite3_reset(insert);
  }

  // Every row's columns, as a count of the bytes read.
  std::size_t ReadAll() {
    sqlite3_stmt* select = select_.get();
    std::size_t bytes = 0;
    while (sqlite3_step(select) == SQLITE_ROW) {
      for (int column = 0; column < 5; ++column) bytes += sqlite3_column_bytes(select, column);
    }
    sqlite3_reset(select);
    return bytes;
  }

 private:
  Statement Prepare(const char* sql) {
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v2(connection_.get(), sql, -1, &raw, nullptr);
    return Statement(raw);
  }

  Connection connection_;
  Statement insert_;
  Statement select_;
};

// The whole load: the catalogue, the file's values and the judgement in
// memory, then one transaction that replaces every row, and one read.
void BM_LoadCommand(benchmark::State& state) {
  ProgramFolder program;
  for (auto _ : state) RunLoadCommand(program.database, program.dialogs, program.grid);
}
BENCHMARK(BM_LoadCommand)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The yardstick for the load: its table work on SQLite alone, on the same
// file with the same settings: one transaction of a delete and an insert of
// each loaded row, then one read of every row.
void BM_PlainTableWorkOfALoad(benchmark::State& state) {
  ProgramFolder program;
  RunLoadCommand(program.database, program.dialogs, program.grid);
  const std::vector<FieldRow> rows = program.database.ReadRows();
  const std::string path = PathText(program.database.FilePath());
  program.database.Close();
  PlainConnection plain(path);
  for (auto _ : state) {
    plain.Run("BEGIN");
    plain.Run("DELETE FROM PELRAX_JSON");
    for (const FieldRow& row : rows) plain.Insert(row);
    plain.Run("COMMIT");
    benchmark::DoNotOptimize(plain.ReadAll());
  }
}
BENCHMARK(BM_PlainTableWorkOfALoad)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The whole save of a loaded table: validate, decide, replace the file durably.
void BM_SaveCommand(benchmark::State& state) {
  ProgramFolder program;
  RunLoadCommand(program.database, program.dialogs, program.grid);
  for (auto _ : state) RunSaveCommand(program.database, program.dialogs, program.grid);
}
BENCHMARK(BM_SaveCommand)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Saves that change the setup, so that each keeps the file it replaces in
// the history (which holds its 50 once it is full). The edit before each
// save, and the mark it earns, are not timed: as in BM_SaveCommand, the
// save has no mark of the table to store.
template <typename Save>
void TimeSavesKeepingAGeneration(benchmark::State& state, Save save) {
  ProgramFolder program;
  RunLoadCommand(program.database, program.dialogs, program.grid);
  FieldRow row = *program.database.FindRow("delay_msek");
  int value = 0;
  for (auto _ : state) {
    state.PauseTiming();
    row.value = std::to_string(300 + (++value % 200));
    // Such a value passes delay_msek's rule as it stands.
    row.valid = true;
    StoreEditedValue(program.database, row);
    program.grid.typedKeys.Add(row.key);
    state.ResumeTiming();
    save(program);
  }
}

// The whole Gem: the question with its details, then the save.
void BM_SaveCommandKeepingAGeneration(benchmark::State& state) {
  TimeSavesKeepingAGeneration(state, [](ProgramFolder& program) {
    RunSaveCommand(program.database, program.dialogs, program.grid);
  });
}
BENCHMARK(BM_SaveCommandKeepingAGeneration)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same save after the question, with no details worked out for it: what
// the console's saet runs.
void BM_SaveKeepingAGenerationAfterTheQuestion(benchmark::State& state) {
  TimeSavesKeepingAGeneration(
      state, [](ProgramFolder& program) { SaveToSetupFile(program.database, program.grid); });
}
BENCHMARK(BM_SaveKeepingAGenerationAfterTheQuestion)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The yardstick for the save above: the plain durable work of it, the setup
// file replaced with its backup, and one file more written and put on the
// disk beside it, with nothing read, judged or compared.
void BM_PlainDurableSaveWithOneFileMore(benchmark::State& state) {
  ProgramFolder program;
  const fs::path setupFile = SetupFilePath(program.folder.path());
  const std::string bytes = testing::ReadBytes(setupFile);
  const fs::path history = program.folder.path() / "kept";
  fs::create_directory(history);
  int number = 0;
  for (auto _ : state) {
    platform::ReplaceFileContent(setupFile, bytes);
    const fs::path kept = history / (std::to_string(++number % 50) + ".json");
    platform::TemporaryFile file(kept);
    platform::WriteAllToFile(file.Handle(), bytes);
    file.Finish(setupFile);
    platform::MoveOver(file.Path(), kept);
    file.Keep();
  }
}
BENCHMARK(BM_PlainDurableSaveWithOneFileMore)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One value typed into the grid and stored: a committed transaction of the
// table file, on the disk before it returns.
void BM_StoreTypedValue(benchmark::State& state) {
  ProgramFolder program;
  RunLoadCommand(program.database, program.dialogs, program.grid);
  FieldRow row = *program.database.FindRow("zul_ecrid");
  bool other = false;
  for (auto _ : state) {
    row.value = (other = !other) ? "Kasse 2" : "Kasse 1";
    StoreEditedValue(program.database, row);
  }
}
BENCHMARK(BM_StoreTypedValue)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace pelrax
