#include "console/console_request.h"

#include <CLI/CLI.hpp>

namespace pelrax {
namespace {

// CLI11's own help is English: each command takes -h and --help as a plain
// flag, and the program prints its Danish usage.
CLI::App* AddCommand(CLI::App& program, const char* name, bool& help, bool& json) {
  CLI::App* command = program.add_subcommand(name);
  command->set_help_flag();
  command->add_flag("-h,--help", help);
  command->add_flag("--json", json);
  return command;
}

// The command's name and --json as the arguments hold them, for a line that
// the parser refuses, so that the report still says what was asked, in the
// form that was asked.
void ScanWhatWasAsked(std::span<const std::string> arguments, ConsoleRequest& request) {
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--json") request.json = true;
    if (!request.commandName.empty()) continue;
    if (argument == "kontroller") request.commandName = "kontroller";
    if (argument == "saet" || argument == "sæt") request.commandName = "saet";
  }
}

}  // namespace

ConsoleRequest ReadConsoleRequest(std::span<const std::string> arguments) {
  ConsoleRequest request;
  ScanWhatWasAsked(arguments, request);
  bool help = false;
  std::string folder;

  CLI::App program;
  program.set_help_flag();
  program.add_flag("-h,--help", help);
  program.add_flag("--json", request.json);
  program.require_subcommand(0, 1);

  CLI::App* check = AddCommand(program, "kontroller", help, request.json);
  CLI::Option* checkFolder = check->add_option("MAPPE", folder);

  CLI::App* set = AddCommand(program, "saet", help, request.json);
  set->alias("sæt");
  CLI::Option* setFolder = set->add_option("--mappe", folder);
  set->add_flag("--proev", request.trialOnly);
  set->add_option("FELT=VÆRDI", request.assignments);

  std::vector<const char*> argv;
  argv.push_back(arguments.empty() ? "PELRAX_JSON_KONSOL" : arguments.front().c_str());
  for (std::size_t i = 1; i < arguments.size(); ++i) argv.push_back(arguments[i].c_str());
  try {
    program.parse(static_cast<int>(argv.size()), argv.data());
  } catch (const CLI::ParseError&) {
    request.command = help ? ConsoleCommand::kHelp : ConsoleCommand::kWrongUse;
    return request;
  }

  if (help) {
    request.command = ConsoleCommand::kHelp;
  } else if (check->parsed()) {
    request.command = ConsoleCommand::kCheck;
    if (checkFolder->count() > 0) request.folder = folder;
  } else if (set->parsed() && !request.assignments.empty()) {
    request.command = ConsoleCommand::kSet;
    if (setFolder->count() > 0) request.folder = folder;
  }
  return request;
}

std::filesystem::path FolderOf(const ConsoleRequest& request,
                               const std::filesystem::path& programFolder) {
  if (!request.folder) return programFolder;
  // UTF-8 as such: a plain string would be taken in the ANSI code page on Windows.
  const std::string& utf8 = *request.folder;
  const std::filesystem::path folder(
      std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
  // Whole, so that the report names the file wherever it is read.
  std::error_code unknown;
  const std::filesystem::path whole = std::filesystem::absolute(folder, unknown);
  return unknown ? folder : whole;
}

}  // namespace pelrax
