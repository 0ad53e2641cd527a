/*
 * Writes and reads the info text of a generation, both ways through the one list in Labels, so
 * that the two cannot drift apart. Line breaks inside a value become blanks when written and do
 * not come back when read.
 */
#include "history/generation_info.h"

#include <array>
#include <utility>

#include "text/danish_texts.h"

namespace pelrax {
namespace {

// A line break in a name would start a line of its own in the file.
std::string OnOneLine(std::string_view value) {
  std::string line;
  line.reserve(value.size());
  for (const char c : value) line += (c == '\r' || c == '\n') ? ' ' : c;
  return line;
}

// Pointers to members let one pair serve for reading and for setting a field. The order here is
// that of the written lines; the reader takes them in any order.
std::array<std::pair<std::string_view, std::string GenerationInfo::*>, 4> Labels() {
  return {{{kGenerationTimeLabel, &GenerationInfo::time},
           {kGenerationUserLabel, &GenerationInfo::user},
           {kGenerationMachineLabel, &GenerationInfo::machine},
           {kGenerationProgramLabel, &GenerationInfo::program}}};
}

}  // namespace

std::string GenerationInfoText(const GenerationInfo& info) {
  std::string text;
  for (const auto& [label, field] : Labels()) {
    text += label;
    text += ": ";
    text += OnOneLine(info.*field);
    text += "\r\n";
  }
  return text;
}

GenerationInfo ReadGenerationInfo(std::string_view text) {
  GenerationInfo info;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    for (const auto& [label, field] : Labels()) {
      if (line.size() >= label.size() + 2 && line.starts_with(label) &&
          line.substr(label.size(), 2) == ": ") {
        // If a label occurs twice, the later line wins.
        info.*field = std::string(line.substr(label.size() + 2));
      }
    }
  }
  return info;
}

}  // namespace pelrax
