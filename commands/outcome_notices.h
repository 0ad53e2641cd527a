// The window's words for what the load and the save did: the texts of its
// message boxes.
#pragma once

#include <optional>
#include <string>

#include "commands/command_outcomes.h"

namespace pelrax {

// The reader's message for a setup file it could not read; none once read.
std::optional<std::string> LoadNotice(const LoadOutcome& outcome);

// The load's word on the keys of the file that no row has; none where all
// have one.
std::optional<std::string> UnknownKeysNotice(const LoadOutcome& outcome);

// The keys as a list to read, UTF-8: the first ten, and how many others.
std::string KeyList(const std::vector<std::string>& ansiKeys);

// The save's message; none where the user kept another program's change,
// which the question already said, and none for what the window's Gem,
// which always writes, never asks (a trial, a file left unchanged).
std::optional<std::string> SaveNotice(const SaveOutcome& outcome);

}  // namespace pelrax
