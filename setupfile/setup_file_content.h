// Whether a save would change what the setup file holds: the stamp line
// changes with every save, the rest only with the setup.
#pragma once

#include <string_view>

namespace pelrax {

// Whether two setup files hold the same bytes once each line that carries
// the stamp's key ("notat" alone, in double quotes) is left out of both.
bool SameContentStampAside(std::string_view oneFile, std::string_view otherFile);

}  // namespace pelrax
