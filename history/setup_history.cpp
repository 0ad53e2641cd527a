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

std::filesystem::path PathOfUtf8(std::string_view name) {
  return std::filesystem::path(
      std::u8string(reinterpret_cast<const char8_t*>(name.data()), name.size()));
}

std::filesystem::path InfoFileOf(const std::filesystem::path& bytesFile) {
  std::filesystem::path info = bytesFile;
  info.replace_extension(PathOfUtf8(kGenerationInfoEnding));
  return info;
}

using GenerationNames = std::vector<std::pair<std::uint64_t, std::string>>;

// Whether name is that of a temporary file that writing a generation's file
// makes: "<generation>.json.<mark>.tmp" or "<generation>.txt.<mark>.tmp".
bool IsLeftover(std::string_view name) {
  constexpr std::string_view kTemporaryEnding = ".tmp";
  if (!name.ends_with(kTemporaryEnding)) return false;
  name.remove_suffix(kTemporaryEnding.size());
  for (const std::string_view ending : {kGenerationBytesEnding, kGenerationInfoEnding}) {
    const std::size_t at = name.find(std::string(ending) + ".");
    if (at == std::string_view::npos) continue;
    const std::string bytesName =
        std::string(name.substr(0, at)) + std::string(kGenerationBytesEnding);
    if (GenerationNumberOf(bytesName) &&
        platform::IsTemporaryFileMark(name.substr(at + ending.size() + 1))) {
      return true;
    }
  }
  return false;
}

// The generations' numbers and names in the folder, oldest first. Where
// leftovers is given, it gets the files that a killed save left.
GenerationNames ListFolder(const std::filesystem::path& folder,
                           std::vector<std::string>* leftovers = nullptr) {
  GenerationNames names;
  for (std::string& name : platform::FileNamesIn(folder)) {
    if (const std::optional<std::uint64_t> number = GenerationNumberOf(name)) {
      names.emplace_back(*number, std::move(name));
    } else if (leftovers != nullptr && IsLeftover(name)) {
      leftovers->push_back(std::move(name));
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Writes bytes to path through a temporary file beside it, with the setup
// file's permissions. kOnDisk puts the file and its folder on the disk before
// it returns; kCached leaves that to the next kOnDisk write in the folder.
void WriteKeptFile(const std::filesystem::path& path, std::string_view bytes,
                   const std::filesystem::path& setupFile,
                   platform::TemporaryFile::Durability durability) {
  platform::TemporaryFile temporary(path);
  platform::WriteAllToFile(temporary.Handle(), bytes);
  temporary.Finish(setupFile, durability);
  const bool onDisk = durability == platform::TemporaryFile::Durability::kOnDisk;
  if (const int error = onDisk ? platform::MoveOver(temporary.Path(), path)
                               : platform::RenameOver(temporary.Path(), path)) {
    throw platform::FileError(error);
  }
  temporary.Keep();
}

// names holds the generations before the newest was added.
void RemoveOldest(const std::filesystem::path& folder, const GenerationNames& names) {
  for (std::size_t i = 0; i + kKeptGenerations < names.size() + 1; ++i) {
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
  const std::filesystem::path file = platform::LongPathForm(platform::FileBehindLinks(setupFile));
  const std::filesystem::path folder = HistoryFolderOf(file);
  KeptGeneration kept;
  std::error_code made;
  std::filesystem::create_directory(folder, made);
  if (made) {
    kept.refusal = platform::SystemErrorText(made.value());
    return kept;
  }
  std::vector<std::string> leftovers;
  const GenerationNames names = ListFolder(folder, &leftovers);
  for (const std::string& name : leftovers) platform::RemoveOwnFile(folder / PathOfUtf8(name));
  const std::uint64_t number = names.empty() ? 1 : names.back().first + 1;
  // The info first, so that a generation's bytes file has its info; the
  // bytes' write puts both on the disk. A power cut may still empty the
  // info, which then shows no names, never the setup's bytes.
  const std::filesystem::path bytesFile =
      folder / PathOfUtf8(GenerationStem(number, when) + std::string(kGenerationBytesEnding));
  try {
    WriteKeptFile(InfoFileOf(bytesFile), GenerationInfoText(who), file,
                  platform::TemporaryFile::Durability::kCached);
    WriteKeptFile(bytesFile, bytes, file, platform::TemporaryFile::Durability::kOnDisk);
  } catch (const platform::FileError& error) {
    ForgetGeneration(bytesFile);
    kept.refusal = platform::SystemErrorText(error.Code());
    return kept;
  }
  kept.file = bytesFile;
  RemoveOldest(folder, names);
  return kept;
}

void ForgetGeneration(const std::filesystem::path& generationFile) {
  platform::RemoveOwnFile(generationFile);
  platform::RemoveOwnFile(InfoFileOf(generationFile));
}

std::vector<Generation> ListGenerations(const std::filesystem::path& setupFile) {
  // Named as a person reads a path; opened in the system's long form.
  const std::filesystem::path folder = HistoryFolderOf(platform::FileBehindLinks(setupFile));
  std::vector<Generation> generations;
  const GenerationNames names = ListFolder(platform::LongPathForm(folder));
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
