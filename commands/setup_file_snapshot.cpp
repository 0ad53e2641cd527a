#include "commands/setup_file_snapshot.h"

#include <exception>
#include <fstream>
#include <iterator>

#include "text/letter_case.h"

namespace pelrax {
namespace {

std::string FoldedKey(std::string_view ansiKey) {
  std::string folded(ansiKey);
  for (char& c : folded) c = static_cast<char>(FoldAsciiCase(c));
  return folded;
}

}  // namespace

void SetupFileSnapshot::Take(const EntryAsRead& entry) {
  if (entry.Key().empty()) return;
  SetupFileEntry& kept = entries_[FoldedKey(entry.Key())];
  kept.valueAsRead = entry.Value();
}

const SetupFileEntry* SetupFileSnapshot::Find(std::string_view ansiKey) const {
  const auto found = entries_.find(FoldedKey(ansiKey));
  return found == entries_.end() ? nullptr : &found->second;
}

std::optional<SetupFileSnapshot> ReadSetupFileSnapshot(const std::filesystem::path& path,
                                                       platform::ReadStep read) {
  SetupFileSnapshot snapshot;
  try {
    const bool opened = ReadSetupFile(
        path, [&snapshot](const EntryAsRead& entry) { snapshot.Take(entry); }, read);
    if (!opened) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    snapshot.Fingerprint().Add(
        std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
  } catch (const std::exception&) {
    return std::nullopt;
  }
  return snapshot;
}

}  // namespace pelrax
