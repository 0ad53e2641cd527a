// One till's load and save as saet runs them, for saet and gendan alike:
// the setup file loaded and judged as "Indlæs JSON fil" does, each value
// stored as the grid stores a typed one, and the save with its lock, its
// checks and its history, worded as the console words it.
#pragma once

#include <filesystem>

#include "commands/commands.h"
#include "console/console_report.h"
#include "console/value_assignments.h"
#include "store/field_database.h"
#include "store/field_row.h"

namespace pelrax {

// Loads the setup file into database as the window's load does; false, with
// the reason kept and the exit code set, where it could not be read.
bool Loaded(FieldDatabase& database, const std::filesystem::path& folder, CommandState& state,
            ConsoleOutcome& outcome);

// Refuses the run for the faults of its values, with the file's rows where
// it was read: nothing is written.
void RefuseValues(const ReadAssignments& read, bool loaded, ConsoleOutcome& outcome);

// Loads the till's file and judges its rows, which show what the till has
// wherever nothing is written; false, with the reason kept, where the file
// could not be read or the values have faults.
bool LoadAndJudge(const std::filesystem::path& folder, const ReadAssignments& values,
                  FieldDatabase& database, CommandState& state, ConsoleOutcome& outcome);

// Stores the row's value as the grid stores a typed one: the value is the
// user's, judged by its rule and by whether the file carries it.
void StoreTypedValue(FieldDatabase& database, const FieldRow& edited, CommandState& state);

// Saves the rows as saet does, never writing a file that would not change,
// and words what happened: the changes against before (the file as the load
// read it), the rows, the notices or errors and the exit code.
void SaveAndReport(FieldDatabase& database, CommandState& state, const SetupFileSnapshot& before,
                   bool trialOnly, const StampClock& clock, ConsoleOutcome& outcome);

}  // namespace pelrax
