// Reads the entries of a setup file: a stream of (key, value) pairs taken out
// of its lines, block by block, so that memory stays flat whatever its size.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/shared_read_file.h"
#include "setupfile/line_fields.h"
#include "setupfile/line_reader.h"

namespace pelrax {

// One entry of the file: its cleaned key and value as Windows-1252 text, each
// at most 250 bytes. The value is cleaned when first asked for, as most
// entries are passed over on their key alone. Lasts until the call it is
// handed to returns.
class EntryAsRead {
 public:
  EntryAsRead(std::string_view key, std::string_view rawValue, FieldScratch& scratch,
              bool lineCut = false)
      : key_(key), rawValue_(rawValue), scratch_(scratch), lineCut_(lineCut) {}

  std::string_view Key() const { return key_; }
  std::string_view Value() const {
    if (!value_) value_ = CleanField(rawValue_, scratch_);
    return *value_;
  }
  // The value as the file holds it: between its double quotes, or bare
  // before its comma; see TextBetweenQuotes.
  std::string_view FileText() const { return TextBetweenQuotes(rawValue_); }
  // The line was longer than the reader takes, so the value lost its end.
  bool LineCut() const { return lineCut_; }

 private:
  std::string_view key_;
  std::string_view rawValue_;
  FieldScratch& scratch_;
  bool lineCut_;
  mutable std::optional<std::string_view> value_;
};

using EntryAsReadSink = std::function<void(const EntryAsRead& entry)>;

// Calls take with the entry of every line, in the order of the file, except
// the lines passed over (a note row or the stamp). A line without a colon
// gives an empty key. An exception from take ends the reading and passes out.
void ReadSetupEntries(LineReader& lines, const EntryAsReadSink& take);

// What sees the file's bytes as they are read, block by block, before any
// line is taken apart: Restart where the reading begins again from the
// start, End once the file is read to its end.
class FileBytesSink {
 public:
  virtual ~FileBytesSink() = default;
  virtual void Restart() = 0;
  virtual void Add(std::string_view bytes) = 0;
  virtual void End() = 0;
};

// Opens the setup file at path and reads its entries into take, the file
// closed again before this returns or throws. Returns 0 once the file was
// read; when it cannot be opened (missing, no access, a folder, or held open
// for writing by another program on Windows), the system's error number
// from opening it, without a call of take. A read that fails throws
// platform::FileError, the entries before it taken; where another program
// locks part of the file for a moment (Windows), the file is read again from
// its start first, its entries taken again.
// Where sink is given, it sees the bytes read.
int ReadSetupFile(const std::filesystem::path& path, const EntryAsReadSink& take,
                  platform::ReadStep read = platform::SystemRead, FileBytesSink* sink = nullptr);

}  // namespace pelrax
