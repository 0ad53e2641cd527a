// Whether the setup file carries a row's value unchanged, and why not: a value
// that the writer and then the reader would not give back as it stands is
// marked red, so that what Gem reports saved is what the till reads.
#pragma once

#include <string>
#include <string_view>

#include "commands/setup_file_snapshot.h"

namespace pelrax {

// Whether the file holds the value of ansiKey bare, as a number, as the field
// definitions mark it; letter case counts.
bool WrittenBare(std::string_view ansiKey);

// Whether the file, written and read again, gives back ansiValue unchanged
// as the value of ansiKey.
bool SetupFileCarries(std::string_view ansiKey, std::string_view ansiValue);

// Whether the load stored another value than the file's text: the reader
// cleaned the text, or the line was cut.
bool ReadingChanges(const SetupFileEntry& entry);

// Why the file cannot carry ansiValue, in Danish (UTF-8): what would be lost
// and what the file would give back, masked where the value is secret.
std::string NotCarriedReason(std::string_view ansiKey, std::string_view ansiValue, bool secret);

// Why a value that the reading changed is marked red, in Danish (UTF-8): the
// file's text, the value as loaded and what was lost, masked where secret.
std::string ChangedByReadingReason(std::string_view ansiKey, const SetupFileEntry& entry,
                                   bool secret);

}  // namespace pelrax
