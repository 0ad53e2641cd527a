// The FELT=VÆRDI arguments of saet: each key one the setup file has and
// given once, each value one the file can hold as it stands.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pelrax {

struct ValueAssignment {
  std::string key;        // as the field definitions spell it
  std::string ansiValue;  // Windows-1252, as the table keeps it
};

struct ReadAssignments {
  std::vector<ValueAssignment> assignments;
  // One Danish message per fault, in the order of the arguments.
  std::vector<std::string> faults;
  // Whether a fault is in the command itself (not FELT=VÆRDI, an unknown
  // key, a note row, a key twice) rather than in a value.
  bool wrongUse = false;
};

// One FELT=VÆRDI as given, and where: empty for an argument, the file's
// name and the line's number for a line of a values file, put before each
// of its faults.
struct AssignmentText {
  std::string utf8;
  std::string where;
};

// Reads every assignment and finds every fault; the window would cut a long
// value at the column's width and turn a character outside Windows-1252 into
// "?" without a word, so here they are faults.
ReadAssignments ReadValueAssignments(std::span<const AssignmentText> texts);
ReadAssignments ReadValueAssignments(std::span<const std::string> utf8Arguments);

// The assignment lines of a values file: UTF-8, a byte-order mark allowed,
// CR LF or LF line ends; blank lines and lines that begin with "#" are
// passed over, and blanks around a line and its equals sign go.
std::vector<AssignmentText> ValuesFileLines(std::string_view bytes, std::string_view fileName);

}  // namespace pelrax
