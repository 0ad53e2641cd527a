// The setup file of the integration program, beside the editor.
#pragma once

#include <filesystem>

namespace pelrax {

inline constexpr const char* kSetupFileName = "PELRAX_INTG.json";

inline std::filesystem::path SetupFilePath(const std::filesystem::path& folder) {
  return folder / kSetupFileName;
}

}  // namespace pelrax
