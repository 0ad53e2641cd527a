/*
 * Compares the file's bytes, by fingerprint, with those last known, and puts the question only
 * where they differ.
 */
#include "commands/overwrite_check.h"

#include <optional>

#include "commands/save_question_details.h"
#include "text/danish_texts.h"

namespace pelrax {

bool OverwriteAgreed(std::optional<SetupFileSnapshot>& known,
                     const std::filesystem::path& setupFile, UserDialogs& dialogs,
                     const std::vector<SetupValue>& saved, platform::ReadStep read) {
  if (!known) return true;
  std::optional<SetupFileSnapshot> now = ReadSetupFileSnapshot(setupFile, read);
  if (!now || now->Fingerprint() == known->Fingerprint()) return true;
  if (!dialogs.ConfirmWithNoAsDefault(kSetupFileChangedQuestion,
                                      ChangedFileDetails(known->Values(), now->Values(), saved))) {
    return false;
  }
  // The next check compares with these bytes, so a save that fails after Yes does not ask about
  // them again.
  known = std::move(now);
  return true;
}

}  // namespace pelrax
