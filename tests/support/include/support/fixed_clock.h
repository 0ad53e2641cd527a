// A stamp clock that always reads the same moment, for byte-exact files.
#pragma once

#include <ctime>
#include <string>
#include <utility>

#include "setupfile/setup_file_writer.h"

namespace pelrax::testing {

// 13 December 2024 19:31:05 by default, with the separator it is given.
class FixedClock final : public StampClock {
 public:
  explicit FixedClock(std::string separator = ":", std::tm moment = DefaultMoment())
      : separator_(std::move(separator)), moment_(moment) {}

  std::tm LocalNow() const override { return moment_; }
  std::string TimeSeparator() const override { return separator_; }

  static std::tm Moment(int year, int month, int day, int hour, int minute, int second) {
    std::tm moment{};
    moment.tm_year = year - 1900;
    moment.tm_mon = month - 1;
    moment.tm_mday = day;
    moment.tm_hour = hour;
    moment.tm_min = minute;
    moment.tm_sec = second;
    return moment;
  }

 private:
  static std::tm DefaultMoment() { return Moment(2024, 12, 13, 19, 31, 5); }

  std::string separator_;
  std::tm moment_;
};

}  // namespace pelrax::testing
