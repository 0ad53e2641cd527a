// What the setup file held when this program last read or wrote it: the mark
// of its bytes, and for each key the text the file gives it and the value the
// reader makes of that text.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "setupfile/file_fingerprint.h"
#include "setupfile/raw_lines.h"
#include "setupfile/setup_file_reader.h"
#include "setupfile/setup_values.h"

namespace pelrax {

// One key's entry in the file.
struct SetupFileEntry {
  // Between the double quotes, before cleaning, Windows-1252: the file's
  // own bytes where they are UTF-8 of Windows-1252's characters, else as
  // the reader decoded them.
  std::string fileText;
  std::string valueAsRead;  // what the load stores in the key's row
  bool lineCut = false;     // the line was longer than the reader takes
  // The bytes between the double quotes exactly as the file holds them,
  // before the reader drops, ends, cuts or decodes anything.
  std::string fileBytes;
  bool fileBytesSeen = false;  // the line was found among the file's bytes
  bool fileBytesCut = false;   // the line was longer than raw_lines.h keeps
  bool taken = false;          // the reader took the entry
};

class SetupFileSnapshot final : public FileBytesSink {
 public:
  SetupFileSnapshot();
  SetupFileSnapshot(const SetupFileSnapshot& other);
  SetupFileSnapshot& operator=(const SetupFileSnapshot& other);

  // Keeps the entry; a later entry of the same key (letter case ignored)
  // takes its place, as a later line wins in the load.
  void Take(const EntryAsRead& entry);
  // The entry of ansiKey, letter case ignored; none where the file lacks it.
  const SetupFileEntry* Find(std::string_view ansiKey) const;

  const FileFingerprint& Fingerprint() const { return fingerprint_; }
  // The keys and values the reader took, in the file's order, as
  // SetupValuesOf gives them for the file's bytes: what the questions
  // before a save compare with the file as it is then.
  const std::vector<SetupValue>& Values() const { return values_; }

  // The file's bytes as they are read: the fingerprint, and each entry's
  // own bytes.
  void Restart() override;
  void Add(std::string_view bytes) override;
  void End() override;

 private:
  void TakeRaw(const RawEntry& entry);

  FileFingerprint fingerprint_;
  RawLines rawLines_;
  std::map<std::string, SetupFileEntry, std::less<>> entries_;  // by key in upper case
  std::vector<SetupValue> values_;
  std::map<std::string, std::size_t, std::less<>> placeOfValue_;  // by key in upper case
};

// The snapshot of a file that holds bytes, as the save that wrote them knows it.
SetupFileSnapshot SnapshotOfBytes(std::string_view bytes);

// Reads the setup file at path as the load does, changing nothing; none when
// it cannot be opened or read to its end.
std::optional<SetupFileSnapshot> ReadSetupFileSnapshot(
    const std::filesystem::path& path, platform::ReadStep read = platform::SystemRead);

}  // namespace pelrax
