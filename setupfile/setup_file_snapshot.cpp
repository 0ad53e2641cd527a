#include "setupfile/setup_file_snapshot.h"

#include <exception>

#include "setupfile/line_reader.h"
#include "text/ansi_text.h"
#include "text/letter_case.h"
#include "text/utf8_check.h"

namespace pelrax {
namespace {

std::string FoldedKey(std::string_view ansiKey) {
  return UpperCasedAscii(ansiKey);
}

// The file's bytes as Windows-1252 text, where they are UTF-8 of its
// characters alone; none otherwise.
std::optional<std::string> AsWindows1252(std::string_view bytes) {
  if (!IsUtf8(bytes) || !FirstCharacterOutsideWindows1252(bytes).empty()) return std::nullopt;
  return Utf8ToAnsi(bytes);
}

}  // namespace

SetupFileSnapshot::SetupFileSnapshot()
    : rawLines_([this](const RawEntry& entry) { TakeRaw(entry); }) {}

SetupFileSnapshot::SetupFileSnapshot(const SetupFileSnapshot& other) : SetupFileSnapshot() {
  *this = other;
}

SetupFileSnapshot& SetupFileSnapshot::operator=(const SetupFileSnapshot& other) {
  // The raw lines' sink stays this snapshot's own.
  fingerprint_ = other.fingerprint_;
  entries_ = other.entries_;
  values_ = other.values_;
  placeOfValue_ = other.placeOfValue_;
  return *this;
}

void SetupFileSnapshot::Take(const EntryAsRead& entry) {
  if (entry.Key().empty()) return;
  const std::string folded = FoldedKey(entry.Key());
  // A later line of a key gives its value and keeps the first line's place.
  const auto [place, isNew] = placeOfValue_.try_emplace(folded, values_.size());
  if (isNew) {
    values_.push_back({std::string(entry.Key()), std::string(entry.Value())});
  } else {
    values_[place->second].value = std::string(entry.Value());
  }
  SetupFileEntry& kept = entries_[folded];
  kept.valueAsRead = entry.Value();
  kept.lineCut = entry.LineCut();
  kept.taken = true;
  // The file's own text where its bytes give one, which the reader's line
  // may have cut or decoded.
  const std::optional<std::string> own = AsWindows1252(kept.fileBytes);
  kept.fileText =
      own && kept.fileBytesSeen && !kept.fileBytesCut ? *own : std::string(entry.FileText());
}

void SetupFileSnapshot::TakeRaw(const RawEntry& entry) {
  if (entry.key.empty()) return;
  SetupFileEntry& kept = entries_[FoldedKey(entry.key)];
  kept.fileBytes = entry.valueText;
  kept.fileBytesSeen = true;
  kept.fileBytesCut = entry.tooLong;
}

const SetupFileEntry* SetupFileSnapshot::Find(std::string_view ansiKey) const {
  const auto found = entries_.find(FoldedKey(ansiKey));
  return found == entries_.end() || !found->second.taken ? nullptr : &found->second;
}

void SetupFileSnapshot::Restart() {
  fingerprint_.Clear();
  rawLines_.Restart();
  entries_.clear();
  values_.clear();
  placeOfValue_.clear();
}

void SetupFileSnapshot::Add(std::string_view bytes) {
  fingerprint_.Add(bytes);
  rawLines_.Add(bytes);
}

void SetupFileSnapshot::End() {
  rawLines_.End();
}

SetupFileSnapshot SnapshotOfBytes(std::string_view bytes) {
  SetupFileSnapshot snapshot;
  // The bytes go to the snapshot before the reader takes its lines apart,
  // as they do in a reading of the file.
  snapshot.Add(bytes);
  snapshot.End();
  LineReader lines(BytesInMemory(bytes));
  ReadSetupEntries(lines, [&snapshot](const EntryAsRead& entry) { snapshot.Take(entry); });
  return snapshot;
}

std::optional<SetupFileSnapshot> ReadSetupFileSnapshot(const std::filesystem::path& path,
                                                       platform::ReadStep read) {
  SetupFileSnapshot snapshot;
  try {
    const int openError = ReadSetupFile(
        path, [&snapshot](const EntryAsRead& entry) { snapshot.Take(entry); }, read, &snapshot);
    if (openError != 0) return std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;
  }
  return snapshot;
}

}  // namespace pelrax
