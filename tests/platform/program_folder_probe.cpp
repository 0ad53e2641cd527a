// Prints the program's folder as the program finds it, in UTF-8.
#include <cstdio>
#include <string>

#include "platform/program_folder.h"

int main() {
  const auto folder = pelrax::platform::ProgramFolder().u8string();
  const std::string text(folder.begin(), folder.end());
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}
