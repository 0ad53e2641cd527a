/*
 * Two random numbers in the name keep tests that run at the same time apart.
 */
#include "support/scratch_folder.h"

#include <random>
#include <string>

namespace pelrax::testing {

ScratchFolder::ScratchFolder() {
  std::random_device random;
  path_ = std::filesystem::temp_directory_path() /
          ("pelrax-test-" + std::to_string(random()) + std::to_string(random()));
  std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // Gives the owner's rights back first, as a folder without them could not be emptied. Errors go
  // into ignored instead of being thrown from the destructor.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace pelrax::testing
