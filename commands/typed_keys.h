// The keys whose values the user typed into the grid (or saet set) since
// the setup file was loaded: such a value is the user's, judged by its rule
// and by whether the file carries it, never by what the reading of the file
// did to the value it loaded, even where the two are the same.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "text/letter_case.h"

namespace pelrax {

class TypedKeys {
 public:
  void Add(std::string_view ansiKey) { keys_.insert(UpperCasedAscii(ansiKey)); }
  // Letter case ignored, as the table finds a row by its key.
  bool Has(std::string_view ansiKey) const { return keys_.contains(UpperCasedAscii(ansiKey)); }
  void Clear() { keys_.clear(); }

 private:
  std::set<std::string, std::less<>> keys_;
};

}  // namespace pelrax
