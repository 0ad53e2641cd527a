// What a generation of the setup file records beside its bytes: when, by
// whom, on which machine and with which program the save that replaced it
// was made. A small text file a technician can read, one "Label: value"
// line each, UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace pelrax {

struct GenerationInfo {
  std::string time;     // local time, "2027-01-03 14:28:22"
  std::string user;     // the user the saving program ran as
  std::string machine;  // the machine's name
  std::string program;  // "PELRAX_JSON 1.10", "PELRAX_JSON_KONSOL 1.10"
};

// The info file's text, CR LF after each line.
std::string GenerationInfoText(const GenerationInfo& info);

// The info of a file's text; a line missing or not understood leaves its
// field empty.
GenerationInfo ReadGenerationInfo(std::string_view text);

}  // namespace pelrax
