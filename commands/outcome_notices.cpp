/*
 * Turns the outcome of a load or a save into the text for a message box, or into none where the
 * user needs no message. The notices for reading and saving pick their text by the outcome's enum
 * value; the one for unknown keys builds on the shortened key list.
 */
#include "commands/outcome_notices.h"

#include "platform/system_error_text.h"
#include "text/ansi_text.h"
#include "text/danish_texts.h"
#include "text/fill_in.h"

namespace pelrax {

std::optional<std::string> LoadNotice(const LoadOutcome& outcome) {
  switch (outcome.reading) {
    case SetupFileReading::kRead:
      return std::nullopt;
    case SetupFileReading::kMissing:
      return kFileNotFoundMessage;
    case SetupFileReading::kHeld:
      return FillIn(kFileHeldMessage, {kLoadButtonText});
    case SetupFileReading::kNoAccess:
      return FillIn(kFileNoAccessMessage, {kLoadButtonText});
    case SetupFileReading::kNotOpened:
      return FillIn(kFileNotOpenedMessage,
                    {platform::SystemErrorText(outcome.systemError), kLoadButtonText});
    case SetupFileReading::kCutShort:
      return kFileNotLoadedMessage;
  }
  // Reached only by a value outside the cases above, which is then reported as a failed load and
  // not passed over as read.
  return kFileNotLoadedMessage;
}

std::string KeyList(const std::vector<std::string>& ansiKeys) {
  constexpr std::size_t kShown = 10;
  std::string list;
  // With 12 keys the loop writes the first ten, with nine joints between them, and the text after
  // it counts the other 2. With exactly ten keys no count is added.
  for (std::size_t i = 0; i < ansiKeys.size() && i < kShown; ++i) {
    if (i > 0) list += kKeyListJoint;
    list += AnsiToUtf8(ansiKeys[i]);
  }
  if (ansiKeys.size() > kShown)
    list += FillIn(kMoreKeysText, {std::to_string(ansiKeys.size() - kShown)});
  return list;
}

std::optional<std::string> UnknownKeysNotice(const LoadOutcome& outcome) {
  if (outcome.unknownKeys.empty()) return std::nullopt;
  return FillIn(kUnknownKeysMessage, {KeyList(outcome.unknownKeys), kSaveButtonText});
}

std::optional<std::string> SaveNotice(const SaveOutcome& outcome) {
  switch (outcome.result) {
    case SaveResult::kUnchanged:
    case SaveResult::kTrialOnly:
      // The window's Gem always writes: nothing was saved to say so of.
      return std::nullopt;
    case SaveResult::kWritten: {
      std::string notice = kSavedMessage;
      // The way back that the README gives would bring back an older setup.
      if (outcome.backupRefusal) {
        // The setup file is written by now, so a refusal only adds its own line below the saved
        // message. Both can appear, the backup's first.
        notice += std::string("\n") + kBackupNotReplacedNotice + *outcome.backupRefusal;
      }
      if (outcome.generationRefusal) {
        notice += std::string("\n") + kGenerationNotKeptNotice + *outcome.generationRefusal;
      }
      return notice;
    }
    case SaveResult::kEmptyTable:
      return kEmptyTableMessage;
    case SaveResult::kRowsRefused:
      return kInvalidRowsMessage;
    case SaveResult::kKeptOtherChange:
      return std::nullopt;
    case SaveResult::kChangedDuringRun:
      return kChangedDuringRunMessage;
    case SaveResult::kOtherSaveRunning:
      return kOtherSaveRunningMessage;
  }
  // Unlike the load's fallback, a value outside the cases gives no message.
  return std::nullopt;
}

}  // namespace pelrax
