// PELRAX_JSON_KONSOL: checks and changes PELRAX_INTG.json from the command
// line, through the same load, validation and save as the window, with a
// field table of its own in memory. It shows no window and no box.
#include <string>
#include <vector>

#include "console/console_run.h"
#include "platform/console_arguments.h"
#include "platform/console_output.h"
#include "platform/program_folder.h"

int main(int argc, char* argv[]) {
  pelrax::platform::KeepErrorBoxesAway();
  const std::vector<std::string> arguments = pelrax::platform::Utf8Arguments(argc, argv);
  pelrax::ConsoleStreams streams;
  const int exitCode = pelrax::RunConsole(arguments, pelrax::platform::ProgramFolder(), streams);
  pelrax::platform::WriteOutput(pelrax::platform::OutputStream::kStandardOutput, streams.out);
  pelrax::platform::WriteOutput(pelrax::platform::OutputStream::kStandardError, streams.err);
  return exitCode;
}
