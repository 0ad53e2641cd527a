#include "console/console_request.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <limits>
#include <string_view>

namespace pelrax {
namespace {

// CLI11's own help is English: each command takes -h and --help as a plain
// flag, and the program prints its Danish usage.
CLI::App* AddCommand(CLI::App& program, const char* name, bool& help, bool& json) {
  CLI::App* command = program.add_subcommand(name);
  command->set_help_flag();
  // help and json are the same variables for the program and both commands, so the flags count
  // before or after the command's name.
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
    if (argument == "historik" || argument == "gendan") request.commandName = argument;
  }
}

// Whether an argument of kontroller is a wanted value rather than a folder:
// a key's letters, digits and underscores before an equals sign.
bool IsAssignment(std::string_view argument) {
  const std::size_t equals = argument.find('=');
  if (equals == std::string_view::npos || equals == 0) return false;
  return std::all_of(argument.begin(), argument.begin() + static_cast<std::ptrdiff_t>(equals),
                     [](char c) {
                       return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                              (c >= '0' && c <= '9') || c == '_';
                     });
}

// The number of gendan N: digits alone, not 0. A number too large for any
// history stays a number, so that it is named as one that is not kept.
std::optional<std::size_t> ChosenGenerationOf(std::string_view text) {
  if (text.empty() ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  const std::size_t first = text.find_first_not_of('0');
  if (first == std::string_view::npos) return std::nullopt;
  constexpr std::size_t kMostDigits = 9;
  if (text.size() - first > kMostDigits) return std::numeric_limits<std::size_t>::max();
  return static_cast<std::size_t>(std::stoul(std::string(text.substr(first))));
}

void AddReportOptions(CLI::App* command, ConsoleRequest& request, std::string& folderList,
                      std::string& csvFile) {
  command->add_option("--mapper", folderList);
  command->add_option("--csv", csvFile);
  command->add_flag("--kort", request.brief);
}

}  // namespace

ConsoleRequest ReadConsoleRequest(std::span<const std::string> arguments) {
  ConsoleRequest request;
  ScanWhatWasAsked(arguments, request);
  bool help = false;
  std::vector<std::string> positionals;
  std::string folderList;
  std::string csvFile;
  std::string valuesFile;

  CLI::App program;
  program.set_help_flag();
  program.add_flag("-h,--help", help);
  program.add_flag("--json", request.json);
  program.require_subcommand(0, 1);

  CLI::App* check = AddCommand(program, "kontroller", help, request.json);
  check->add_option("MAPPE", positionals);
  CLI::Option* wantedFile = check->add_option("--mod", valuesFile);
  check->add_flag("--som-skabelon", request.asTemplate);
  AddReportOptions(check, request, folderList, csvFile);

  CLI::App* set = AddCommand(program, "saet", help, request.json);
  set->alias("sæt");
  set->add_option("--mappe", request.folders)->expected(1)->allow_extra_args(false)->take_all();
  CLI::Option* fromFile = set->add_option("--fra", valuesFile);
  set->add_flag("--proev", request.trialOnly);
  set->add_option("FELT=VÆRDI", request.assignments);
  AddReportOptions(set, request, folderList, csvFile);

  std::vector<std::string> historyFolders;
  CLI::App* history = AddCommand(program, "historik", help, request.json);
  history->add_option("MAPPE", historyFolders);

  CLI::App* restore = AddCommand(program, "gendan", help, request.json);
  CLI::Option* generation = restore->add_option("N", request.generationText);
  restore->add_option("--mappe", request.folders)->expected(1)->allow_extra_args(false)->take_all();
  restore->add_flag("--proev", request.trialOnly);

  std::vector<const char*> argv;
  argv.push_back(arguments.empty() ? "PELRAX_JSON_KONSOL" : arguments.front().c_str());
  for (std::size_t i = 1; i < arguments.size(); ++i) argv.push_back(arguments[i].c_str());
  try {
    program.parse(static_cast<int>(argv.size()), argv.data());
  } catch (const CLI::ParseError&) {
    request.command = help ? ConsoleCommand::kHelp : ConsoleCommand::kWrongUse;
    return request;
  }

  if (check->get_option("--mapper")->count() + set->get_option("--mapper")->count() > 0) {
    request.folderList = folderList;
  }
  if (check->get_option("--csv")->count() + set->get_option("--csv")->count() > 0) {
    request.csvFile = csvFile;
  }
  if (wantedFile->count() + fromFile->count() > 0) request.valuesFile = valuesFile;

  if (help) {
    request.command = ConsoleCommand::kHelp;
  } else if (check->parsed()) {
    request.command = ConsoleCommand::kCheck;
    for (std::string& positional : positionals) {
      (IsAssignment(positional) ? request.assignments : request.folders)
          .push_back(std::move(positional));
    }
  } else if (set->parsed() && (!request.assignments.empty() || request.valuesFile)) {
    request.command = ConsoleCommand::kSet;
  } else if (history->parsed() && historyFolders.size() <= 1) {
    // One till: its own numbers are what gendan takes.
    request.command = ConsoleCommand::kHistory;
    request.folders = std::move(historyFolders);
  } else if (restore->parsed() && generation->count() > 0 && request.folders.size() <= 1) {
    request.command = ConsoleCommand::kRestore;
    request.generationNumber = ChosenGenerationOf(request.generationText);
  }
  return request;
}

std::filesystem::path FolderPath(const std::string& utf8) {
  // UTF-8 as such: a plain string would be taken in the ANSI code page on Windows.
  const std::filesystem::path folder(
      std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
  // Whole, so that the report names the file wherever it is read.
  std::error_code unknown;
  const std::filesystem::path whole = std::filesystem::absolute(folder, unknown);
  return unknown ? folder : whole;
}

}  // namespace pelrax
