// What the console program is asked to do, read from its command line.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pelrax {

enum class ConsoleCommand {
  kHelp,
  kCheck,  // kontroller [MAPPE]
  kSet,    // saet FELT=VÆRDI ... [--mappe MAPPE]
  kWrongUse,
};

struct ConsoleRequest {
  ConsoleCommand command = ConsoleCommand::kWrongUse;
  // The command named, "kontroller" or "saet", also where the rest of the
  // line is not understood; empty where none is named.
  std::string commandName;
  // The folder given, UTF-8; none for the program's own.
  std::optional<std::string> folder;
  // The FELT=VÆRDI arguments of saet, UTF-8, as given.
  std::vector<std::string> assignments;
  bool json = false;
  // saet --proev: everything but the write.
  bool trialOnly = false;
};

// Reads the arguments, the program's name first, all UTF-8.
ConsoleRequest ReadConsoleRequest(std::span<const std::string> arguments);

// The folder the request names, made absolute, else programFolder.
std::filesystem::path FolderOf(const ConsoleRequest& request,
                               const std::filesystem::path& programFolder);

}  // namespace pelrax
