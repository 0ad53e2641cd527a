#include "setupfile/line_reader.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "setupfile/byte_scan.h"

namespace pelrax {
namespace {

constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';
constexpr char kEndOfFileMark = '\x1A';

}  // namespace

LineReader::LineReader(ByteSource source, std::size_t blockSize)
    : source_(std::move(source)), block_(std::max<std::size_t>(blockSize, 1)) {}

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
  end_ = source_(block_.data(), block_.size());
  return end_ > 0;
}

bool LineReader::Next(std::string_view& line) {
  if (finished_) return false;
  if (begin_ == end_ && !FillBlock()) {
    finished_ = true;
    return false;
  }
  if (NextInBlock(line)) return true;
  return NextByteByByte(line);
}

// The common line: ends in the block, is short enough, and holds no byte that
// needs a rule of its own but a carriage return just before its line feed.
// It is handed out where it lies, without a copy.
bool LineReader::NextInBlock(std::string_view& line) {
  const char* start = block_.data() + begin_;
  const std::size_t window = std::min(end_ - begin_, kLineWidth + 2);
  const auto* feed = static_cast<const char*>(std::memchr(start, kLineFeed, window));
  if (feed == nullptr) return false;
  std::string_view bytes(start, static_cast<std::size_t>(feed - start));
  if (!bytes.empty() && bytes.back() == kCarriageReturn) bytes.remove_suffix(1);
  if (bytes.size() > kLineWidth || HoldsEitherByte(bytes, kCarriageReturn, kEndOfFileMark))
    return false;
  begin_ += static_cast<std::size_t>(feed - start) + 1;
  line = bytes;
  return true;
}

bool LineReader::NextByteByByte(std::string_view& line) {
  std::size_t length = 0;
  bool started = false;  // a byte other than a carriage return was read
  while (begin_ < end_ || FillBlock()) {
    const char c = block_[begin_++];
    if (c == kLineFeed) break;
    if (c == kCarriageReturn) continue;
    if (c == kEndOfFileMark) {
      if (started) break;
      finished_ = true;
      return false;
    }
    started = true;
    if (length < kLineWidth) line_[length++] = c;
  }
  line = std::string_view(line_.data(), length);
  return true;
}

}  // namespace pelrax
