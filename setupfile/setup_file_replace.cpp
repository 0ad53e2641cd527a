#include "setupfile/setup_file_replace.h"

#include "platform/file_error.h"
#include "platform/file_system.h"
#include "platform/system_error_text.h"
#include "setupfile/setup_file_error.h"
#include "text/danish_texts.h"

namespace pelrax {
namespace {

const char* InterferenceText(platform::Interference what) {
  switch (what) {
    case platform::Interference::kFileGone:
      return kSetupFileGoneMessage;
    case platform::Interference::kNewFileGone:
      return kNewFileGoneMessage;
    case platform::Interference::kOtherContent:
      return kOtherContentMessage;
    case platform::Interference::kNotReadBack:
      return kNotReadBackMessage;
  }
  return kOtherContentMessage;
}

}  // namespace

std::optional<std::string> ReplaceSetupFile(const std::filesystem::path& path,
                                            std::string_view utf8Text,
                                            platform::ContentWriter write, platform::SwapStep swap,
                                            const platform::FileCalls& calls,
                                            platform::BackupKeeping backupKeeping) {
  int backupError = 0;
  try {
    backupError = platform::ReplaceFileContent(path, utf8Text, write, swap, calls, backupKeeping);
  } catch (const platform::NothingInPlaceError& error) {
    throw SetupFileError(error.what(), path, error.KeptPath());
  } catch (const platform::InterferedError& error) {
    if (error.What() == platform::Interference::kNotReadBack) {
      throw SetupFileNotReadBackError(InterferenceText(error.What()), path, error.KeptPath());
    }
    throw SetupFileError(InterferenceText(error.What()), path, error.KeptPath());
  } catch (const platform::FileError& error) {
    if (platform::IsHeldError(error.Code())) throw HeldSetupFileError(error.what(), path);
    throw SetupFileError(error.what(), path);
  }
  if (backupError == 0) return std::nullopt;
  return platform::SystemErrorText(backupError);
}

}  // namespace pelrax
