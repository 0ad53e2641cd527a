// The FELT=VÆRDI arguments of saet: each key one the setup file has and
// given once, each value one the file can hold as it stands.
#pragma once

#include <span>
#include <string>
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

// Reads every argument and finds every fault; the window would cut a long
// value at the column's width and turn a character outside Windows-1252 into
// "?" without a word, so here they are faults.
ReadAssignments ReadValueAssignments(std::span<const std::string> utf8Arguments);

}  // namespace pelrax
