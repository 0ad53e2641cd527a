// A fresh, empty folder for one test, removed again when the test ends.
#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace pelrax::testing {

class ScratchFolder {
 public:
  ScratchFolder() {
    std::random_device random;
    // Two random numbers go into the name, so test processes running side by side each get a
    // folder of their own.
    path_ = std::filesystem::temp_directory_path() /
            ("pelrax-test-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    // A test may take the owner's write permission off the folder, and removal would then fail.
    // Errors are ignored here and below, as an exception leaving a destructor would end the whole
    // test run.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace pelrax::testing
