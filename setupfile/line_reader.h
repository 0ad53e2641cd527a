// Splits the setup file into lines, reading it block by block so that memory
// stays the same whatever the file's size.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/shared_read_file.h"

namespace pelrax {

// A line with what the reader saw of its bytes while it looked for the line's
// end, so that taking the line apart needs no second look at them.
struct ScannedLine {
  std::string_view bytes;
  std::size_t firstColon = std::string_view::npos;  // npos when the line has none
  bool plainAscii = true;                           // no byte above 127
  bool cut = false;  // the line was longer than the bytes taken of it
};

class LineReader {
 public:
  // The bytes of a line that are taken; the rest of a longer line is passed over.
  static constexpr std::size_t kLineWidth = 250;
  static constexpr std::size_t kDefaultBlockSize = 64 * 1024;

  // Fills buffer with up to size bytes and says how many; 0 at the end.
  using ByteSource = std::function<std::size_t(char* buffer, std::size_t size)>;

  explicit LineReader(ByteSource source, std::size_t blockSize = kDefaultBlockSize);
  explicit LineReader(platform::SharedReadFile& file, std::size_t blockSize = kDefaultBlockSize);

  // The next line: up to its first 250 bytes, without its line feed and with
  // every carriage return dropped. A line ends at a line feed, at a byte 0x1A
  // inside it, or at the end of the file. False once no bytes are left, or
  // when a line starts with 0x1A, the old end-of-file mark. The view stays
  // valid until the next call.
  bool Next(ScannedLine& line);
  bool Next(std::string_view& line);

 private:
  bool FillBlock();
  bool NextInBlock(ScannedLine& line);
  bool NextInRuns(ScannedLine& line);
  std::size_t NextLineBreakOrEndMark(std::size_t pos) const;

  ByteSource source_;
  std::size_t blockSize_;
  // The block and, after its bytes, line feeds that stop a search for a line
  // end at the block's end without a count.
  std::unique_ptr<char[]> block_;
  std::size_t begin_ = 0;  // the first unread byte of the block
  std::size_t end_ = 0;
  bool finished_ = false;
  std::array<char, kLineWidth> line_{};
};

// A byte source over bytes in memory, which must outlive the reader.
LineReader::ByteSource BytesInMemory(std::string_view bytes);

}  // namespace pelrax
