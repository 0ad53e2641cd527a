// The console program from its arguments to its exit code, with what it
// prints kept in two strings, so that tests run it as the program does.
#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "setupfile/setup_file_writer.h"

namespace pelrax {

struct ConsoleStreams {
  std::string out;  // standard output, UTF-8
  std::string err;  // standard error, UTF-8
};

// Runs the command that the arguments (UTF-8, the program's name first)
// ask for on the setup file of the folder they name, else of programFolder.
// Returns the exit code: 0 every row valid (and, for saet and gendan, the
// file written or holding the values already; for historik, the history
// listed), 1 a row not valid and nothing written, 2 the setup file could not
// be read or written, 3 the command line not understood.
int RunConsole(std::span<const std::string> arguments, const std::filesystem::path& programFolder,
               ConsoleStreams& streams, const StampClock& clock = SystemStampClock());

}  // namespace pelrax
