// What the setup file held when this program last read or wrote it: the mark
// of its bytes, and for each key the text the file gives it and the value the
// reader makes of that text.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "setupfile/file_fingerprint.h"
#include "setupfile/setup_file_reader.h"

namespace pelrax {

// One key's entry in the file, Windows-1252 text.
struct SetupFileEntry {
  std::string fileText;     // between the double quotes, before cleaning
  std::string valueAsRead;  // what the load stores in the key's row
  bool lineCut = false;     // the line was longer than the reader takes
};

class SetupFileSnapshot {
 public:
  // Keeps the entry; a later entry of the same key (letter case ignored)
  // takes its place, as a later line wins in the load.
  void Take(const EntryAsRead& entry);
  // The entry of ansiKey, letter case ignored; none where the file lacks it.
  const SetupFileEntry* Find(std::string_view ansiKey) const;

  FileFingerprint& Fingerprint() { return fingerprint_; }
  const FileFingerprint& Fingerprint() const { return fingerprint_; }

 private:
  FileFingerprint fingerprint_;
  std::map<std::string, SetupFileEntry, std::less<>> entries_;  // by key in upper case
};

// The snapshot of a file that holds bytes, as the save that wrote them knows it.
SetupFileSnapshot SnapshotOfBytes(std::string_view bytes);

// Reads the setup file at path as the load does, changing nothing; none when
// it cannot be opened or read to its end.
std::optional<SetupFileSnapshot> ReadSetupFileSnapshot(
    const std::filesystem::path& path, platform::ReadStep read = platform::SystemRead);

}  // namespace pelrax
