/*
 * Builds a picture of the setup file in memory: the keyed entries, found whatever their ASCII
 * letter case, and a fingerprint of the bytes. Entries from a byte string and from a path both
 * pass through Take.
 */
#include "commands/setup_file_snapshot.h"

#include <exception>

#include "setupfile/line_reader.h"
#include "text/letter_case.h"

namespace pelrax {
namespace {

std::string FoldedKey(std::string_view ansiKey) {
  return UpperCasedAscii(ansiKey);
}

}  // namespace

void SetupFileSnapshot::Take(const EntryAsRead& entry) {
  if (entry.Key().empty()) return;
  // A repeated key overwrites the earlier entry, so the last line wins: after "Abc" with 1 and
  // "ABC" with 2, Find gives 2 for either.
  SetupFileEntry& kept = entries_[FoldedKey(entry.Key())];
  kept.fileText = entry.FileText();
  kept.valueAsRead = entry.Value();
  kept.lineCut = entry.LineCut();
}

const SetupFileEntry* SetupFileSnapshot::Find(std::string_view ansiKey) const {
  const auto found = entries_.find(FoldedKey(ansiKey));
  // The pointer leads into this snapshot and must not outlive it.
  return found == entries_.end() ? nullptr : &found->second;
}

SetupFileSnapshot SnapshotOfBytes(std::string_view bytes) {
  SetupFileSnapshot snapshot;
  LineReader lines(BytesInMemory(bytes));
  ReadSetupEntries(lines, [&snapshot](const EntryAsRead& entry) { snapshot.Take(entry); });
  snapshot.Fingerprint().Add(bytes);
  return snapshot;
}

std::optional<SetupFileSnapshot> ReadSetupFileSnapshot(const std::filesystem::path& path,
                                                       platform::ReadStep read) {
  SetupFileSnapshot snapshot;
  try {
    const int openError = ReadSetupFile(
        path, [&snapshot](const EntryAsRead& entry) { snapshot.Take(entry); }, read,
        &snapshot.Fingerprint());
    if (openError != 0) return std::nullopt;
  } catch (const std::exception&) {
    // An error midway discards the entries taken so far, so callers never compare against half a
    // file.
    return std::nullopt;
  }
  return snapshot;
}

}  // namespace pelrax
