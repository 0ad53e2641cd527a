#include "setupfile/setup_file_content.h"

#include "setupfile/setup_file_layout.h"

namespace pelrax {
namespace {

bool IsStampLine(std::string_view line) {
  if (line.size() < kStampKey.size() + 2 || line.front() != '"' ||
      line.substr(1, kStampKey.size()) != kStampKey || line[kStampKey.size() + 1] != '"') {
    return false;
  }
  const std::size_t colon = line.find_first_not_of(' ', kStampKey.size() + 2);
  return colon != std::string_view::npos && line[colon] == ':';
}

// The lines of a file one at a time, each with its line end, stamp lines
// passed over.
class ContentLines {
 public:
  explicit ContentLines(std::string_view bytes) : rest_(bytes) {}

  // The next line; false at the end.
  bool Next(std::string_view& line) {
    while (!rest_.empty()) {
      const std::size_t end = rest_.find('\n');
      const std::size_t length = end == std::string_view::npos ? rest_.size() : end + 1;
      line = rest_.substr(0, length);
      rest_.remove_prefix(length);
      if (!IsStampLine(line)) return true;
    }
    return false;
  }

 private:
  std::string_view rest_;
};

}  // namespace

bool SameContentStampAside(std::string_view oneFile, std::string_view otherFile) {
  ContentLines one(oneFile);
  ContentLines other(otherFile);
  for (;;) {
    std::string_view a;
    std::string_view b;
    const bool moreInOne = one.Next(a);
    const bool moreInOther = other.Next(b);
    if (moreInOne != moreInOther) return false;
    if (!moreInOne) return true;
    if (a != b) return false;
  }
}

}  // namespace pelrax
