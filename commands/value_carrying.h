// Whether the setup file carries a row's value unchanged, and why not: a value
// that the writer and then the reader would not give back as it stands is
// marked red, so that what Gem reports saved is what the till reads.
#pragma once

#include <string>
#include <string_view>

#include "setupfile/setup_file_snapshot.h"

namespace pelrax {

// Whether the file holds the value of ansiKey bare, as a number, as the field
// definitions mark it; letter case counts.
bool WrittenBare(std::string_view ansiKey);

// Whether the file, written and read again, gives back ansiValue unchanged
// as the value of ansiKey.
bool SetupFileCarries(std::string_view ansiKey, std::string_view ansiValue);

// What the reading changed of the value that the file's own bytes hold.
enum class ReadingChange {
  kNone,
  kNotUtf8,           // bytes that are not UTF-8: a file saved as ANSI
  kOutsideSet,        // a character that Windows-1252 lacks
  kControlCharacter,  // byte 0x1A or a carriage return inside the value
  kCleaned,           // the reader cleaned the text, or cut the line short of it
};

// Judged on the bytes between the entry's double quotes, before anything
// is decoded or cut: a cut that took only what follows the closing quote is
// no change.
ReadingChange WhatTheReadingChanges(const SetupFileEntry& entry);

// Whether the load stored another value than the file's own bytes say.
bool ReadingChanges(const SetupFileEntry& entry);

// Why the file cannot carry ansiValue, in Danish (UTF-8): what would be lost
// and what the file would give back, masked where the value is secret.
std::string NotCarriedReason(std::string_view ansiKey, std::string_view ansiValue, bool secret);

// Why a value that the reading changed is marked red, in Danish (UTF-8): the
// file's text, the value as loaded and what was lost, masked where secret.
std::string ChangedByReadingReason(std::string_view ansiKey, const SetupFileEntry& entry,
                                   bool secret);

}  // namespace pelrax
