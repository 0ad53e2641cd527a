#include "console/named_files.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/system_error_text.h"

namespace pelrax {
namespace {

// UTF-8 as such: a plain string would be taken in the ANSI code page on Windows.
std::filesystem::path PathOf(const std::string& utf8Name) {
  return std::u8string(reinterpret_cast<const char8_t*>(utf8Name.data()), utf8Name.size());
}

}  // namespace

std::optional<std::string> ReadNamedFile(const std::string& utf8Name) {
  std::ifstream in(PathOf(utf8Name), std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::optional<std::string> WriteNamedFile(const std::string& utf8Name, const std::string& bytes) {
  errno = 0;
  std::ofstream out(PathOf(utf8Name), std::ios::binary | std::ios::trunc);
  out << bytes;
  out.close();
  if (out) return std::nullopt;
  return platform::SystemErrorText(errno);
}

}  // namespace pelrax
