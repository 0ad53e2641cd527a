// Feeds arbitrary file bytes to the setup file reader, on a table filled with
// the catalogue as the load command fills it. Beside the sanitizers it
// checks that the reader never adds or removes a row, and that the lines do
// not depend on the size of the blocks the file is read in.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/shared_read_file.h"
#include "scratch_folder.h"
#include "setupfile/line_reader.h"
#include "setupfile/notices.h"
#include "setupfile/setup_file.h"
#include "setupfile/setup_file_reader.h"
#include "store/catalogue.h"
#include "store/field_store.h"

namespace {

using namespace pelrax;

class IgnoredNotices final : public Notices {
 public:
  void Notify(std::string_view) override {}
};

struct Table {
  Table() {
    OpenFieldStore(store, folder.path());
    FillCatalogue(store);
    RefreshBothCursors(store);
    rowCount = store.TPELRAX_JSON.RowCount();
  }
  pelrax::testing::ScratchFolder folder;
  FieldStore store;
  std::size_t rowCount = 0;
};

std::vector<std::string> LinesOf(const std::filesystem::path& path, std::size_t blockSize) {
  auto file = platform::SharedReadFile::Open(path);
  if (!file) std::abort();
  LineReader reader(*file, blockSize);
  std::vector<std::string> lines;
  std::string_view line;
  while (reader.Next(line)) lines.emplace_back(line);
  return lines;
}

void Check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Table table;
  static IgnoredNotices notices;
  const auto path = SetupFilePath(table.folder.path());
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  ReadSetupFile(table.store, notices);
  Check(table.store.TPELRAX_JSON.RowCount() == table.rowCount, "the reader changed the rows");
  Check(LinesOf(path, 7) == LinesOf(path, LineReader::kDefaultBlockSize),
        "the lines depend on the block size");
  return 0;
}
