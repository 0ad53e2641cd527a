#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

#include "commands/setup_file_values.h"
#include "platform/file_replace.h"
#include "setupfile/setup_file.h"
#include "setupfile/setup_file_reader.h"
#include "setupfile/setup_file_writer.h"
#include "store/catalogue.h"
#include "store/field_database_setup.h"
#include "support/recording_dialogs.h"
#include "support/scratch_folder.h"
#include "support/table_builder.h"
#include "text/ansi_text.h"

namespace pelrax {
namespace {

using testing::FillWithTypicalValues;

// The save's writer on every catalogue row, durable replace included.
void BM_WriteSetupFile(benchmark::State& state) {
  testing::ScratchFolder folder;
  FieldDatabase database;
  OpenFieldDatabase(database, folder.path());
  FillWithTypicalValues(database);
  std::ofstream(SetupFilePath(folder.path())).put('\n');
  for (auto _ : state) testing::WriteTableToSetupFile(database, SystemStampClock());
}
BENCHMARK(BM_WriteSetupFile)->Unit(benchmark::kMillisecond);

// The durable replace alone of a file of 3 KB, the size of a full setup file:
// the floor under the save.
void BM_DurableReplace(benchmark::State& state) {
  testing::ScratchFolder folder;
  const auto path = SetupFilePath(folder.path());
  std::ofstream(path).put('\n');
  const std::string bytes(3 * 1024, 'x');
  for (auto _ : state) platform::ReplaceFileContent(path, bytes);
}
BENCHMARK(BM_DurableReplace)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The load's reader: a file with every key into the filled table.
void BM_ReadSetupFile(benchmark::State& state) {
  testing::ScratchFolder folder;
  FieldDatabase database;
  OpenFieldDatabase(database, folder.path());
  FillWithTypicalValues(database);
  std::ofstream(SetupFilePath(folder.path())).put('\n');
  testing::WriteTableToSetupFile(database, SystemStampClock());
  testing::RecordingDialogs notices;
  std::vector<FieldRow> rows = database.ReadRows();
  for (auto _ : state) TakeSetupFileValues(rows, folder.path(), notices);
}
BENCHMARK(BM_ReadSetupFile)->Unit(benchmark::kMillisecond);

// A setup file of lines in the writer's layout whose keys name no row,
// written line by line so that making it takes no memory of its size. The
// lines are plain ASCII, as keys, paths and J/N values are.
std::filesystem::path LargeFile(const std::filesystem::path& folder, std::size_t size) {
  const auto path = folder / ("large-" + std::to_string(size) + ".json");
  if (std::filesystem::exists(path)) return path;
  std::ofstream out(path, std::ios::binary);
  std::size_t written = 0;
  char line[128];
  for (int i = 0; written < size; ++i) {
    const int length = std::snprintf(
        line, sizeof line, "\"ukendt_felt_%07d\"         : \"Vaerdi for linje %07d\",\r\n", i, i);
    const std::size_t take =
        std::min<std::size_t>(static_cast<std::size_t>(length), size - written);
    out.write(line, static_cast<std::streamsize>(take));
    written += take;
  }
  return path;
}

// The folder of the large files, kept for the whole run.
const std::filesystem::path& LargeFileFolder() {
  static const testing::ScratchFolder folder;
  return folder.path();
}

// The reader over a large file of keys that the table does not hold: bytes
// per second, at least half those of BM_WcLinesLargeFile in the same run, and
// a peak memory that does not grow with the file (run one size alone under
// /usr/bin/time -v to see it).
void BM_ReadLargeFile(benchmark::State& state) {
  const auto size = static_cast<std::size_t>(state.range(0));
  const auto path = LargeFile(LargeFileFolder(), size);
  std::size_t entries = 0;
  for (auto _ : state) {
    ReadSetupFile(path, [&entries](const EntryAsRead&) { ++entries; });
  }
  benchmark::DoNotOptimize(entries);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(BM_ReadLargeFile)
    ->Arg(1 << 20)
    ->Arg(64 << 20)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

#ifndef _WIN32
// wc -l on the same large file, for comparison: the speed of finding the
// line ends alone, process start included.
void BM_WcLinesLargeFile(benchmark::State& state) {
  const auto size = static_cast<std::size_t>(state.range(0));
  const std::string command =
      "wc -l < '" + LargeFile(LargeFileFolder(), size).string() + "' > /dev/null";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("wc -l failed");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(BM_WcLinesLargeFile)->Arg(64 << 20)->UseRealTime()->Unit(benchmark::kMillisecond);
#endif

}  // namespace
}  // namespace pelrax
