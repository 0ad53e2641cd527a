// Reads the entries of a setup file: a stream of (key, value) pairs taken out
// of its lines, block by block, so that memory stays flat whatever its size.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "setupfile/line_reader.h"

namespace pelrax {

// Takes one entry: the cleaned key and value as Windows-1252 text, each at
// most 250 bytes. The views last until the call returns.
using SetupEntrySink = std::function<void(std::string_view key, std::string_view value)>;

// Hands take the entry of every line in order, in the order of the file,
// except the lines passed over (a note row or the stamp). A line without a
// colon gives an empty key. An exception from take ends the reading and
// passes out.
void ReadSetupEntries(LineReader& lines, const SetupEntrySink& take);

// Opens the setup file at path and reads its entries into take, the file
// closed again before this returns or throws. False, without a call of take,
// when the file cannot be opened: missing, no access, a folder, or held open
// for writing by another program on Windows.
bool ReadSetupFile(const std::filesystem::path& path, const SetupEntrySink& take);

}  // namespace pelrax
