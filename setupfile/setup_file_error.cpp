/*
 * Puts together the messages of the setup file's errors, lines parted by CR LF; each text is
 * finished before the base class takes it, since a runtime_error's message is fixed at
 * construction.
 */
#include "setupfile/setup_file_error.h"

#include <string>

#include "text/danish_texts.h"

namespace pelrax {
namespace {

void AppendPath(std::string& text, const std::filesystem::path& path) {
  // UTF-8 whatever the platform's own path encoding; its char8_t units go over by iterator, as a
  // std::string takes no u8string whole.
  const std::u8string pathText = path.u8string();
  text += '[';
  text.append(pathText.begin(), pathText.end());
  text += ']';
}

std::string ErrorText(std::string_view systemText, const std::filesystem::path& path) {
  std::string text(systemText);
  text += "\r\n";
  AppendPath(text, path);
  return text;
}

}  // namespace

SetupFileError::SetupFileError(std::string_view systemText, const std::filesystem::path& path)
    : std::runtime_error(ErrorText(systemText, path)) {}

SetupFileError::SetupFileError(std::string_view systemText, const std::filesystem::path& path,
                               const std::filesystem::path& newContent)
    : std::runtime_error([&] {
        std::string text = ErrorText(systemText, path);
        if (newContent.empty()) return text;
        text += "\r\n";
        text += kNewContentKeptText;
        AppendPath(text, newContent);
        return text;
      }()) {}

SetupFileError HeldSetupFileError(std::string_view systemText, const std::filesystem::path& path) {
  // The path is already in the text, so the inherited one-string constructor takes it.
  return SetupFileError(ErrorText(systemText, path) + "\r\n" + kSetupFileHeldAdvice);
}

}  // namespace pelrax
