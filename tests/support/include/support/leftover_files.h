// What a replace leaves beside its target, for the tests that check that a
// failed or finished save leaves nothing of its own behind.
#pragma once

#include <filesystem>

namespace pelrax::testing {

// Whether a file lies beside target that replacing target makes for a moment
// (platform::IsTemporaryNameOf): its temporary file or the backup's copy.
bool HasLeftoverTemporaryFiles(const std::filesystem::path& target);

}  // namespace pelrax::testing
