// The details under the save's questions: what a save of the table would
// change in the setup file, in the words of history/setup_differences.h, so
// that the user can see what Yes writes before answering.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "commands/commands.h"
#include "history/setup_differences.h"
#include "setupfile/setup_file_snapshot.h"
#include "store/field_row.h"

namespace pelrax {

// The values that a save of rows, the table as read, would write over file,
// the setup file as it is now (null where it cannot be read): the pending
// edit in its row, each row judged as the save judges it. None where rows
// is empty: the save itself then says why.
std::optional<std::vector<SetupValue>> ValuesASaveWrites(std::vector<FieldRow> rows,
                                                         const CommandState& state,
                                                         const SetupFileSnapshot* file);

// The save question's details: the changes from fileNow to saved, one line
// each under kSaveChangesHeading; kSaveChangesNoneText where there are none,
// kSaveChangesUnknownText where the file cannot be read (fileNow none).
std::string SaveQuestionDetails(const std::optional<std::vector<SetupValue>>& fileNow,
                                const std::vector<SetupValue>& saved);

// The details of kSetupFileChangedQuestion, three lists under their
// headings: what the other program changed from known (what this program
// last read or wrote) to fileNow, what the table changes from known, and the
// keys that both changed.
std::string ChangedFileDetails(const std::vector<SetupValue>& known,
                               const std::vector<SetupValue>& fileNow,
                               const std::vector<SetupValue>& saved);

}  // namespace pelrax
