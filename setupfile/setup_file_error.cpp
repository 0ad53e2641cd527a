#include "setupfile/setup_file_error.h"

#include <string>

namespace pelrax {
namespace {

std::string ErrorText(std::string_view systemText, const std::filesystem::path& path) {
  const std::u8string pathText = path.u8string();
  std::string text(systemText);
  text += "\r\n[";
  text.append(pathText.begin(), pathText.end());
  text += ']';
  return text;
}

}  // namespace

SetupFileError::SetupFileError(std::string_view systemText, const std::filesystem::path& path)
    : std::runtime_error(ErrorText(systemText, path)) {}

}  // namespace pelrax
