#include "setupfile/setup_file_replace.h"

#include "platform/file_error.h"
#include "setupfile/setup_file_error.h"

namespace pelrax {

void ReplaceSetupFile(const std::filesystem::path& path, std::string_view utf8Text,
                      platform::ContentWriter write) {
  try {
    platform::ReplaceFileContent(path, utf8Text, write);
  } catch (const platform::FileError& error) {
    throw SetupFileError(error.what(), path);
  }
}

}  // namespace pelrax
