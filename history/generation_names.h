// The names of a generation's two files in the history folder:
// "000042_2027-01-03_14-28-22.json", the setup file's bytes, and the same
// name ending ".txt", its info. The number grows by one with each
// generation, so the names sort by age whatever the clock did (a summer
// time's end, a clock set back), and the time tells a person when.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace pelrax {

inline constexpr std::string_view kGenerationBytesEnding = ".json";
inline constexpr std::string_view kGenerationInfoEnding = ".txt";

// The name of a generation without its ending.
std::string GenerationStem(std::uint64_t number, const std::tm& time);

// The generation's number where name is that of a generation's bytes file
// as GenerationStem and kGenerationBytesEnding make it; none for any other
// name, such as a copy that a person made ("… - Kopi.json").
std::optional<std::uint64_t> GenerationNumberOf(std::string_view name);

// "2027-01-03 14:28:22", as the info and the lists show a time.
std::string ShownTime(const std::tm& time);

}  // namespace pelrax
