/*
 * Compares the setup file's present fingerprint with the remembered one, and asks the user only
 * when both are at hand and differ.
 */
#include "commands/overwrite_check.h"

#include <optional>

#include "text/danish_texts.h"

namespace pelrax {

bool OverwriteAgreed(const SetupFileSnapshot* known, const std::filesystem::path& setupFile,
                     UserDialogs& dialogs, platform::ReadStep read) {
  if (known == nullptr) return true;
  // Read afresh on every call, never cached.
  const std::optional<SetupFileSnapshot> now = ReadSetupFileSnapshot(setupFile, read);
  if (!now || now->Fingerprint() == known->Fingerprint()) return true;
  return dialogs.ConfirmWithNoAsDefault(kSetupFileChangedQuestion);
}

}  // namespace pelrax
