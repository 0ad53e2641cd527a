// The waits between attempts at a file that another program holds for a
// moment: short at first, for the common brief scan, then growing, so that
// a longer hold is not hammered, up to a budget.
#pragma once

#include <algorithm>
#include <chrono>
#include <optional>

namespace pelrax::platform {

// How long a save and a load wait out a lock on the setup file, in all.
inline constexpr std::chrono::milliseconds kSaveLockBudget{2000};
inline constexpr std::chrono::milliseconds kLoadLockBudget{1000};

class RetryWaits {
 public:
  explicit RetryWaits(std::chrono::milliseconds budget) : left_(budget) {}

  // The wait before the next attempt, or none once the budget is spent:
  // 10 ms, doubled each time up to 250 ms.
  std::optional<std::chrono::milliseconds> Next() {
    if (left_ <= std::chrono::milliseconds::zero()) return std::nullopt;
    const std::chrono::milliseconds wait = next_;
    left_ -= wait;
    next_ = std::min(next_ * 2, kLongest);
    return wait;
  }

 private:
  static constexpr std::chrono::milliseconds kLongest{250};
  std::chrono::milliseconds left_;
  std::chrono::milliseconds next_{10};
};

}  // namespace pelrax::platform
