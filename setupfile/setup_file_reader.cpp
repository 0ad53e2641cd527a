/*
 * Turns the setup file into entries: each block read passes the sink, then LineReader, whose lines
 * are split and cleaned for take. The buffers serve line after line, so an entry's views hold only
 * during its call.
 */
#include "setupfile/setup_file_reader.h"

#include <string>

#include "platform/file_error.h"
#include "platform/shared_read_file.h"
#include "setupfile/line_fields.h"

namespace pelrax {

void ReadSetupEntries(LineReader& lines, const EntryAsReadSink& take) {
  std::string decoded;
  // Key and value each need their own scratch: a value cleaned inside take would otherwise
  // overwrite a key joined there.
  FieldScratch keyScratch{};
  FieldScratch valueScratch{};
  ScannedLine line;
  while (lines.Next(line)) {
    if (IsSkippedLine(line.bytes)) continue;
    const LineFields fields = FieldsOf(line, decoded);
    take(EntryAsRead(CleanField(fields.key, keyScratch), fields.value, valueScratch, line.cut));
  }
}

int ReadSetupFile(const std::filesystem::path& path, const EntryAsReadSink& take,
                  platform::ReadStep read, FileBytesSink* sink) {
  int openError = 0;
  auto file = platform::SharedReadFile::Open(path, openError, read);
  if (!file) return openError;
  for (;;) {
    try {
      // Every attempt begins with a Restart and a new LineReader, so no bytes of a failed one stay
      // behind.
      if (sink != nullptr) sink->Restart();
      LineReader lines([&file, sink](char* buffer, std::size_t size) {
        const std::size_t done = file->Read(buffer, size);
        if (sink != nullptr) sink->Add(std::string_view(buffer, done));
        return done;
      });
      ReadSetupEntries(lines, take);
      if (sink != nullptr) sink->End();
      return 0;
    } catch (const platform::FileError& error) {
      // Taking the entries again from the start gives each row the value of
      // its key's last line, as one reading does.
      if (!file->WaitToReadAgain(error)) throw;
    }
  }
}

}  // namespace pelrax
