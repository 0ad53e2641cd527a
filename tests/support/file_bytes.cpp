/*
 * Reads and writes whole files in binary mode, so that line ends stay as they are, and builds
 * expected contents in memory. GoldenFile brings in the bytes, and WithEntries swaps single lines
 * in its own copy for ones laid out by EntryLine. The functions share no state.
 */
#include "support/file_bytes.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace pelrax::testing {

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::set<std::string> FolderListing(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

std::string CrLfLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

std::filesystem::path DataFile(std::string_view name) {
  return std::filesystem::path(PELRAX_TEST_DATA_DIR) / name;
}

std::string GoldenFile(std::string_view name) {
  const auto path = DataFile(name);
  // ReadBytes gives an empty string for a file it cannot open, so a missing golden file is caught
  // here.
  if (!std::filesystem::is_regular_file(path)) {
    throw std::runtime_error("no golden file " + path.string());
  }
  return ReadBytes(path);
}

std::string EntryLine(std::string_view key, std::string_view value) {
  // Appended piece by piece: GCC 12 warns wrongly (-Wrestrict) about a chain
  // of string additions that starts from a literal.
  std::string line;
  line += '"';
  line += key;
  line += '"';
  // Only pads, as resize would cut a longer key: abc with its quotes takes 5 characters and gets
  // 25 spaces.
  if (line.size() < 30) line.resize(30, ' ');
  line += ": ";
  line += value;
  line += ',';
  return line;
}

std::string WithEntries(std::string bytes,
                        const std::vector<std::pair<std::string, std::string>>& newLines) {
  for (const auto& [key, value] : newLines) {
    // The CR LF ties the match to a line's start, and the closing quote keeps a key from matching
    // a longer one.
    std::string start = "\r\n\"" + key + "\"";
    std::size_t at = bytes.find(start);
    if (at == std::string::npos) throw std::runtime_error("no line of " + key);
    at += 2;
    const std::size_t end = bytes.find("\r\n", at);
    bytes.replace(at, end - at, EntryLine(key, value));
  }
  return bytes;
}

std::string Replaced(std::string_view text, std::string_view mark, const std::string& by) {
  std::string replaced;
  for (std::size_t at = 0;;) {
    const std::size_t found = text.find(mark, at);
    // After the last mark found is npos, and substr limits the count to the rest of text.
    replaced += text.substr(at, found - at);
    if (found == std::string_view::npos) return replaced;
    replaced += by;
    at = found + mark.size();
  }
}

}  // namespace pelrax::testing
