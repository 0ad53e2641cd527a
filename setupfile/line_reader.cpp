#include "setupfile/line_reader.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#include "setupfile/byte_chunk.h"
#include "setupfile/byte_scan.h"

namespace pelrax {
namespace {

constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';
constexpr char kEndOfFileMark = '\x1A';
constexpr char kColon = ':';

// A chunk of line feeds after the block's bytes: a search reads whole chunks
// and always meets one of them at the block's end.
constexpr std::size_t kStopBytes = ByteChunk::kSize;

std::size_t FirstBit(std::uint32_t bits) {
  return static_cast<std::size_t>(std::countr_zero(bits));
}

}  // namespace

LineReader::LineReader(ByteSource source, std::size_t blockSize)
    : source_(std::move(source)),
      blockSize_(std::max<std::size_t>(blockSize, 1)),
      block_(std::make_unique_for_overwrite<char[]>(blockSize_ + kStopBytes)) {}

LineReader::LineReader(platform::SharedReadFile& file, std::size_t blockSize)
    : LineReader([&file](char* buffer, std::size_t size) { return file.Read(buffer, size); },
                 blockSize) {}

LineReader::ByteSource BytesInMemory(std::string_view bytes) {
  return [bytes](char* buffer, std::size_t size) mutable {
    const std::size_t taken = std::min(size, bytes.size());
    std::memcpy(buffer, bytes.data(), taken);
    bytes.remove_prefix(taken);
    return taken;
  };
}

bool LineReader::FillBlock() {
  begin_ = 0;
  end_ = source_(block_.get(), blockSize_);
  std::memset(block_.get() + end_, kLineFeed, kStopBytes);
  return end_ > 0;
}

bool LineReader::Next(ScannedLine& line) {
  if (finished_) return false;
  if (begin_ == end_ && !FillBlock()) {
    finished_ = true;
    return false;
  }
  if (NextInBlock(line)) return true;
  return NextInRuns(line);
}

bool LineReader::Next(std::string_view& line) {
  ScannedLine scanned;
  if (!Next(scanned)) return false;
  line = scanned.bytes;
  return true;
}

// The common line: ends in the block, is short enough, and holds no byte that
// needs a rule of its own but a carriage return just before its line feed.
// It is handed out where it lies, without a copy. One pass over its chunks
// finds its end, its first colon and whether it is plain ASCII.
bool LineReader::NextInBlock(ScannedLine& line) {
  const char* start = block_.get() + begin_;
  const std::size_t available = end_ - begin_;
  std::size_t colon = std::string_view::npos;
  std::uint32_t high = 0;
  // The chunks up to the line feed of the widest line, after a carriage return.
  for (std::size_t at = 0; at < kLineWidth + 2; at += ByteChunk::kSize) {
    const ByteChunk chunk(start + at);
    if (colon == std::string_view::npos) {
      if (const std::uint32_t colons = chunk.Equal(kColon)) colon = at + FirstBit(colons);
    }
    // A control character is rare but for the line end; blanks such as a tab
    // are passed.
    for (std::uint32_t controls = chunk.Controls(); controls != 0; controls &= controls - 1) {
      const std::size_t length = at + FirstBit(controls);
      const char c = start[length];
      std::size_t lineFeed = length;
      if (c == kCarriageReturn && start[length + 1] == kLineFeed) {
        lineFeed = length + 1;
      } else if (c == kCarriageReturn || c == kEndOfFileMark) {
        return false;
      } else if (c != kLineFeed) {
        continue;
      }
      // A line feed after the block's bytes: the line goes on in the next block.
      if (lineFeed >= available || length > kLineWidth) return false;
      high |= chunk.High() & ((std::uint32_t{1} << (length - at)) - 1);
      line.bytes = std::string_view(start, length);
      line.firstColon = colon < length ? colon : std::string_view::npos;
      line.plainAscii = high == 0;
      line.cut = false;
      begin_ += lineFeed + 1;
      return true;
    }
    high |= chunk.High();
  }
  return false;
}

// Where the next line feed, carriage return or end mark stands in the block
// from pos on; the line feeds after the block's bytes stop the search at its
// end.
std::size_t LineReader::NextLineBreakOrEndMark(std::size_t pos) const {
  for (std::size_t at = pos;; at += ByteChunk::kSize) {
    const ByteChunk chunk(block_.get() + at);
    const std::uint32_t found =
        chunk.Equal(kLineFeed) | chunk.Equal(kCarriageReturn) | chunk.Equal(kEndOfFileMark);
    if (found != 0) return std::min(at + FirstBit(found), end_);
  }
}

// Any other line, taken in runs of the bytes between those with a rule of
// their own, across blocks.
bool LineReader::NextInRuns(ScannedLine& line) {
  std::size_t length = 0;
  bool cut = false;
  bool started = false;  // a byte other than a carriage return was read
  while (begin_ < end_ || FillBlock()) {
    const std::size_t stop = NextLineBreakOrEndMark(begin_);
    if (stop > begin_) {
      started = true;
      const std::size_t taken = std::min(stop - begin_, kLineWidth - length);
      cut = cut || taken < stop - begin_;
      std::memcpy(line_.data() + length, block_.get() + begin_, taken);
      length += taken;
      begin_ = stop;
      if (begin_ == end_) continue;
    }
    const char c = block_[begin_++];
    if (c == kLineFeed) break;
    if (c == kCarriageReturn) continue;
    // The end mark: it ends a line, or the reading where no line started.
    if (started) break;
    finished_ = true;
    return false;
  }
  // The bytes taken are looked at again only here, on the rare line that
  // needs this path.
  line.bytes = std::string_view(line_.data(), length);
  line.firstColon = line.bytes.find(kColon);
  line.plainAscii = !HoldsByteAbove127(line.bytes);
  line.cut = cut;
  return true;
}

}  // namespace pelrax
