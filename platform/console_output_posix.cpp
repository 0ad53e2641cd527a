/*
 * Writes the bytes to stdout or stderr and flushes at once; there are no error boxes to suppress.
 */
#include <cstdio>

#include "platform/console_output.h"

namespace pelrax::platform {

void WriteOutput(OutputStream stream, std::string_view utf8) {
  std::FILE* file = stream == OutputStream::kStandardOutput ? stdout : stderr;
  std::fwrite(utf8.data(), 1, utf8.size(), file);
  std::fflush(file);
}

void KeepErrorBoxesAway() {}

}  // namespace pelrax::platform
