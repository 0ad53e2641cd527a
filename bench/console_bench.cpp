// The console's check of a till's setup file against the reader alone on
// the same file: what the table in memory, the load and the judgement cost
// on top of reading.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "console/console_run.h"
#include "setupfile/setup_file.h"
#include "setupfile/setup_file_reader.h"
#include "store/store_error.h"
#include "support/scratch_folder.h"

namespace pelrax {
namespace {

namespace fs = std::filesystem;

// A till's folder holding the sample setup file that the editor starts with.
struct TillFolder {
  TillFolder() { fs::copy_file(PELRAX_SAMPLE_SETUP_FILE, SetupFilePath(folder.path())); }
  testing::ScratchFolder folder;
};

// The reader alone: every entry's key and cleaned value.
void BM_ReadSampleSetupFile(benchmark::State& state) {
  TillFolder till;
  const fs::path path = SetupFilePath(till.folder.path());
  for (auto _ : state) {
    std::size_t bytes = 0;
    ReadSetupFile(path, [&bytes](const EntryAsRead& entry) {
      bytes += entry.Key().size() + entry.Value().size();
    });
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_ReadSampleSetupFile)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// "kontroller MAPPE" from its arguments to its printed lines: the table in
// memory, the load, the save's validation and the report.
void BM_CheckSampleSetupFile(benchmark::State& state) {
  TillFolder till;
  const std::vector<std::string> arguments{"pelrax_json_konsol", "kontroller",
                                           PathText(till.folder.path())};
  for (auto _ : state) {
    ConsoleStreams streams;
    benchmark::DoNotOptimize(RunConsole(arguments, till.folder.path(), streams));
  }
}
BENCHMARK(BM_CheckSampleSetupFile)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// 200 tills' folders, each with the sample setup file, as a share of a
// chain's tills holds them.
struct ManyTills {
  static constexpr int kTills = 200;
  ManyTills() {
    for (int i = 0; i < kTills; ++i) {
      const fs::path till = root.path() / ("Kasse " + std::to_string(i + 1));
      fs::create_directory(till);
      fs::copy_file(PELRAX_SAMPLE_SETUP_FILE, SetupFilePath(till));
      folders.push_back(till);
    }
  }
  testing::ScratchFolder root;
  std::vector<fs::path> folders;
};

// The reader alone on the 200 files.
void BM_ReadManyTillsAlone(benchmark::State& state) {
  ManyTills tills;
  for (auto _ : state) {
    std::size_t bytes = 0;
    for (const fs::path& folder : tills.folders) {
      ReadSetupFile(SetupFilePath(folder), [&bytes](const EntryAsRead& entry) {
        bytes += entry.Key().size() + entry.Value().size();
      });
    }
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_ReadManyTillsAlone)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// "kontroller MAPPE ... FELT=VÆRDI" on the 200 folders in one call, with a
// wanted value: a line each and the summary.
void BM_CheckManyTillsInOneCall(benchmark::State& state) {
  ManyTills tills;
  std::vector<std::string> arguments{"pelrax_json_konsol", "kontroller", "delay_msek=300"};
  for (const fs::path& folder : tills.folders) arguments.push_back(PathText(folder));
  for (auto _ : state) {
    ConsoleStreams streams;
    benchmark::DoNotOptimize(RunConsole(arguments, tills.root.path(), streams));
  }
}
BENCHMARK(BM_CheckManyTillsInOneCall)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace pelrax
