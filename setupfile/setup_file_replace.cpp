#include "setupfile/setup_file_replace.h"

#include "platform/file_error.h"
#include "platform/system_error_text.h"
#include "setupfile/setup_file_error.h"

namespace pelrax {

std::optional<std::string> ReplaceSetupFile(const std::filesystem::path& path,
                                            std::string_view utf8Text,
                                            platform::ContentWriter write, platform::SwapStep swap,
                                            const platform::FileCalls& calls) {
  int backupError = 0;
  try {
    backupError = platform::ReplaceFileContent(path, utf8Text, write, swap, calls);
  } catch (const platform::NothingInPlaceError& error) {
    throw SetupFileError(error.what(), path, path.parent_path() / error.KeptName());
  } catch (const platform::FileError& error) {
    throw SetupFileError(error.what(), path);
  }
  if (backupError == 0) return std::nullopt;
  return platform::SystemErrorText(backupError);
}

}  // namespace pelrax
