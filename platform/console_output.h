// A console program's output: whole letters on a real console, UTF-8 bytes
// into a file or a pipe.
#pragma once

#include <string_view>

namespace pelrax::platform {

enum class OutputStream { kStandardOutput, kStandardError };

// Writes utf8 to the stream. On Windows a real console takes the text as
// UTF-16 (WriteConsoleW), so that æ, ø and å show in cmd.exe on code page
// 850 and in PowerShell alike; a file or a pipe takes the UTF-8 bytes
// unchanged. Elsewhere the bytes go out as they are.
void WriteOutput(OutputStream stream, std::string_view utf8);

// Keeps the system from showing a box of its own for a failure (a drive
// that is not ready, a crash): a console program may run where no one sees
// the screen, as a service with no desktop.
void KeepErrorBoxesAway();

}  // namespace pelrax::platform
