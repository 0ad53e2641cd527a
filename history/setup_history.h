// The earlier setups of the setup file: each save that changes its setup
// first keeps the file it replaces as a generation in a folder beside it,
// "PELRAX_INTG.historik", where a technician sees and copies them by hand.
// The newest kKeptGenerations stay; older ones go.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/generation_info.h"

namespace pelrax {

inline constexpr std::size_t kKeptGenerations = 50;

// The history folder of the setup file at setupFile: beside it, named by its
// stem, "PELRAX_INTG.historik".
std::filesystem::path HistoryFolderOf(const std::filesystem::path& setupFile);

struct KeptGeneration {
  // The generation's bytes file; empty where none was kept.
  std::filesystem::path file;
  // The system's words for why none could be kept; none where one was.
  std::optional<std::string> refusal;
};

// Keeps bytes, what the setup file at setupFile holds before a save replaces
// it, as the newest generation, with who (its time set to when). The files get the setup file's own
// permissions (its access list on Windows), as the save gives the new setup
// file, never wider: the bytes hold the password. The generations beyond
// kKeptGenerations go, and what a killed save left in the folder. Nothing
// here stops the save: a refusal comes back to be said.
//
// Callers hold the setup file's SaveLock: the numbers and the clean-up
// assume that no other save runs.
KeptGeneration KeepGeneration(const std::filesystem::path& setupFile, std::string_view bytes,
                              const std::tm& when, GenerationInfo who);

// Removes a generation that KeepGeneration kept, where the save it was kept
// for left the setup file as it was.
void ForgetGeneration(const std::filesystem::path& generationFile);

struct Generation {
  std::uint64_t sequence = 0;  // the number in its name
  std::filesystem::path file;  // its bytes file
  GenerationInfo info;         // empty fields where its info file is gone
};

// The generations of the setup file at setupFile, newest first.
std::vector<Generation> ListGenerations(const std::filesystem::path& setupFile);

}  // namespace pelrax
