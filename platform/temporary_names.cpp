#include "platform/temporary_names.h"

#include <algorithm>
#include <string>

#include "platform/file_system.h"

namespace pelrax::platform {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsLetterOrDigit(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Three runs of digits joined by hyphens.
bool IsProcessTicksAttempt(std::string_view mark) {
  int hyphens = 0;
  std::size_t run = 0;
  for (const char c : mark) {
    if (IsDigit(c)) {
      ++run;
    } else if (c == '-' && run > 0) {
      ++hyphens;
      run = 0;
    } else {
      return false;
    }
  }
  return hyphens == 2 && run > 0;
}

// The part between "<target>." and ".tmp" of a temporary file's name.
bool IsTemporaryMark(std::string_view mark) {
  return (mark.size() == 6 && std::all_of(mark.begin(), mark.end(), IsLetterOrDigit)) ||
         IsProcessTicksAttempt(mark);
}

std::string FileNameOf(const std::filesystem::path& path) {
  const std::u8string name = path.filename().u8string();
  return {name.begin(), name.end()};
}

std::filesystem::path FolderOf(const std::filesystem::path& target) {
  return target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
}

}  // namespace

bool IsTemporaryNameOf(std::string_view targetName, std::string_view name) {
  constexpr std::string_view kSuffix = ".tmp";
  if (name.size() <= targetName.size() + 1 + kSuffix.size()) return false;
  if (!name.starts_with(targetName) || name[targetName.size()] != '.' || !name.ends_with(kSuffix)) {
    return false;
  }
  const std::size_t start = targetName.size() + 1;
  return IsTemporaryMark(name.substr(start, name.size() - start - kSuffix.size()));
}

bool HasLeftoverTemporaryFiles(const std::filesystem::path& target) {
  const std::string targetName = FileNameOf(target);
  const auto names = FileNamesIn(FolderOf(target));
  return std::any_of(names.begin(), names.end(),
                     [&](const std::string& name) { return IsTemporaryNameOf(targetName, name); });
}

void RemoveLeftoverTemporaryFiles(const std::filesystem::path& target) {
  const std::string targetName = FileNameOf(target);
  const std::filesystem::path folder = FolderOf(target);
  for (const std::string& name : FileNamesIn(folder)) {
    if (IsTemporaryNameOf(targetName, name)) {
      RemoveFile(folder / std::filesystem::path(std::u8string(name.begin(), name.end())));
    }
  }
}

}  // namespace pelrax::platform
