/*
 * Keeps numbered copies of a setup file in a folder beside it, each as a bytes file and an info
 * file that share a stem. Keeping one clears what an interrupted write left, takes the next
 * number, writes the info, then the bytes, and prunes the oldest last. No state lives in memory:
 * the names in the folder give the numbers and the order, so keeping one needs the save lock that
 * the header asks for.
 */
#include "history/setup_history.h"

#include <algorithm>
#include <system_error>

#include "history/generation_names.h"
#include "platform/file_error.h"
#include "platform/file_replace.h"
#include "platform/file_system.h"
#include "platform/shared_read_file.h"
#include "platform/system_error_text.h"
#include "platform/temporary_file.h"

namespace pelrax {
namespace {

// Through char8_t the path takes the bytes as UTF-8 on every system; plain char would be read in
// the code page on Windows.
std::filesystem::path PathOfUtf8(std::string_view name) {
  return std::filesystem::path(
      std::u8string(reinterpret_cast<const char8_t*>(name.data()), name.size()));
}

std::filesystem::path InfoFileOf(const std::filesystem::path& bytesFile) {
  std::filesystem::path info = bytesFile;
  info.replace_extension(PathOfUtf8(kGenerationInfoEnding));
  return info;
}

// The generations' numbers and names in the folder, oldest first.
std::vector<std::pair<std::uint64_t, std::string>> GenerationNames(
    const std::filesystem::path& folder) {
  std::vector<std::pair<std::uint64_t, std::string>> names;
  for (std::string& name : platform::FileNamesIn(folder)) {
    // A name that gives no number is skipped, so a foreign file in the folder is neither counted
    // nor pruned.
    if (const std::optional<std::uint64_t> number = GenerationNumberOf(name)) {
      names.emplace_back(*number, std::move(name));
    }
  }
  // Pairs sort by number first, not by text, so 10 comes after 9; the name only settles equal
  // numbers.
  std::sort(names.begin(), names.end());
  return names;
}

// Whether name is that of a temporary file that writing a generation's file
// makes: "<generation>.json.<mark>.tmp" or "<generation>.txt.<mark>.tmp".
bool IsLeftover(std::string_view name) {
  constexpr std::string_view kTemporaryEnding = ".tmp";
  if (!name.ends_with(kTemporaryEnding)) return false;
  name.remove_suffix(kTemporaryEnding.size());
  for (const std::string_view ending : {kGenerationBytesEnding, kGenerationInfoEnding}) {
    const std::size_t at = name.find(std::string(ending) + ".");
    if (at == std::string_view::npos) continue;
    // Both kinds are tested through the bytes name: "G.txt.M", left once ".tmp" is cut, gives
    // "G.json" to read the number from and "M" as the mark.
    const std::string bytesName =
        std::string(name.substr(0, at)) + std::string(kGenerationBytesEnding);
    if (GenerationNumberOf(bytesName) &&
        platform::IsTemporaryFileMark(name.substr(at + ending.size() + 1))) {
      return true;
    }
  }
  return false;
}

void RemoveLeftovers(const std::filesystem::path& folder) {
  for (const std::string& name : platform::FileNamesIn(folder)) {
    if (IsLeftover(name)) platform::RemoveOwnFile(folder / PathOfUtf8(name));
  }
}

// Writes bytes to path through a temporary file beside it, with the setup
// file's permissions and on the disk before it takes the name.
void WriteKeptFile(const std::filesystem::path& path, std::string_view bytes,
                   const std::filesystem::path& setupFile) {
  platform::TemporaryFile temporary(path);
  platform::WriteAllToFile(temporary.Handle(), bytes);
  temporary.Finish(setupFile);
  if (const int error = platform::MoveOver(temporary.Path(), path)) {
    throw platform::FileError(error);
  }
  temporary.Keep();
}

void RemoveOldest(const std::filesystem::path& folder) {
  const auto names = GenerationNames(folder);
  if (names.size() <= kKeptGenerations) return;
  // With 52 names and 50 to keep, i takes 0 and 1, the two oldest.
  for (std::size_t i = 0; i + kKeptGenerations < names.size(); ++i) {
    ForgetGeneration(folder / PathOfUtf8(names[i].second));
  }
}

}  // namespace

std::filesystem::path HistoryFolderOf(const std::filesystem::path& setupFile) {
  std::filesystem::path name = setupFile.stem();
  name += ".historik";
  return setupFile.parent_path() / name;
}

KeptGeneration KeepGeneration(const std::filesystem::path& setupFile, std::string_view bytes,
                              const std::tm& when, GenerationInfo who) {
  who.time = ShownTime(when);
  // Links are followed first, so the history lies beside the real file, where ListGenerations also
  // looks.
  const std::filesystem::path file = platform::LongPathForm(platform::FileBehindLinks(setupFile));
  const std::filesystem::path folder = HistoryFolderOf(file);
  KeptGeneration kept;
  std::error_code made;
  // A folder that already exists sets no error here, so only a real failure refuses.
  std::filesystem::create_directory(folder, made);
  if (made) {
    kept.refusal = platform::SystemErrorText(made.value());
    return kept;
  }
  RemoveLeftovers(folder);
  const auto names = GenerationNames(folder);
  // One above the highest number present, not the count: pruning takes the lowest numbers, so
  // after 11 to 60 comes 61.
  const std::uint64_t number = names.empty() ? 1 : names.back().first + 1;
  // The info first: a bytes file is a generation, and has its info.
  const std::filesystem::path bytesFile =
      folder / PathOfUtf8(GenerationStem(number, when) + std::string(kGenerationBytesEnding));
  try {
    WriteKeptFile(InfoFileOf(bytesFile), GenerationInfoText(who), file);
    WriteKeptFile(bytesFile, bytes, file);
  } catch (const platform::FileError& error) {
    // The info may already be in place without its bytes, so both names are cleared.
    ForgetGeneration(bytesFile);
    kept.refusal = platform::SystemErrorText(error.Code());
    return kept;
  }
  kept.file = bytesFile;
  // Pruned only once the new generation is in place, so a failed write costs no older one.
  RemoveOldest(folder);
  return kept;
}

void ForgetGeneration(const std::filesystem::path& generationFile) {
  // The bytes go first: a stop between the two leaves a lone info file, which is not listed as a
  // generation.
  platform::RemoveOwnFile(generationFile);
  platform::RemoveOwnFile(InfoFileOf(generationFile));
}

std::vector<Generation> ListGenerations(const std::filesystem::path& setupFile) {
  // Named as a person reads a path; opened in the system's long form.
  const std::filesystem::path folder = HistoryFolderOf(platform::FileBehindLinks(setupFile));
  std::vector<Generation> generations;
  const auto names = GenerationNames(platform::LongPathForm(folder));
  // The names come oldest first, so walking them backwards gives the newest first.
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    Generation generation;
    generation.sequence = name->first;
    generation.file = folder / PathOfUtf8(name->second);
    if (const std::optional<std::string> text = platform::ReadWholeFile(
            platform::LongPathForm(InfoFileOf(generation.file)), platform::SystemRead, 4096)) {
      generation.info = ReadGenerationInfo(*text);
    }
    generations.push_back(std::move(generation));
  }
  return generations;
}

}  // namespace pelrax
