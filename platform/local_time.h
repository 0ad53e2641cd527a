#pragma once

#include <ctime>

namespace pelrax::platform {

// The local date and time now, to the second.
std::tm LocalTimeNow();

}  // namespace pelrax::platform
