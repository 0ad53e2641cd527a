// The local date and time, and how the user's regional settings write a time.
#pragma once

#include <ctime>
#include <string>

namespace pelrax::platform {

// The local date and time now, to the second.
std::tm LocalTimeNow();

// The time separator of the user's regional settings: on Windows the
// locale's, elsewhere the one in the time format of the locale's LC_TIME.
std::string RegionalTimeSeparator();

}  // namespace pelrax::platform
