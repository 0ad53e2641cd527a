// What the console program is asked to do, read from its command line.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pelrax {

enum class ConsoleCommand {
  kHelp,
  kCheck,    // kontroller [MAPPE ...] [FELT=VÆRDI ...]
  kSet,      // saet FELT=VÆRDI ... [--mappe MAPPE ...]
  kHistory,  // historik [MAPPE]
  kRestore,  // gendan N [--mappe MAPPE]
  kWrongUse,
};

struct ConsoleRequest {
  ConsoleCommand command = ConsoleCommand::kWrongUse;
  // The command named, "kontroller", "saet", "historik" or "gendan", also
  // where the rest of the line is not understood; empty where none is named.
  std::string commandName;
  // The folders given, UTF-8, in their order; none for the program's own.
  std::vector<std::string> folders;
  // --mapper LISTE: a file of folders, one a line.
  std::optional<std::string> folderList;
  // The FELT=VÆRDI arguments, UTF-8, as given: for saet the values to set,
  // for kontroller the values wanted.
  std::vector<std::string> assignments;
  // saet --fra FIL, kontroller --mod FIL: a values file.
  std::optional<std::string> valuesFile;
  // --csv FIL: the report of what differs or fails, for a spreadsheet.
  std::optional<std::string> csvFile;
  bool json = false;
  // gendan N: N as given, and the number it is, a whole number from 1;
  // none where it is no such number.
  std::string generationText;
  std::optional<std::size_t> generationNumber;
  // saet and gendan --proev: everything but the write.
  bool trialOnly = false;
  // --kort: one short line per till.
  bool brief = false;
  // kontroller --som-skabelon: the till's values as a values file.
  bool asTemplate = false;
};

// Reads the arguments, the program's name first, all UTF-8.
ConsoleRequest ReadConsoleRequest(std::span<const std::string> arguments);

// A folder as given, UTF-8, made absolute.
std::filesystem::path FolderPath(const std::string& utf8Folder);

}  // namespace pelrax
