// The main window's client area at 100 %: its width is fixed, and its height
// is the least it takes where the screen holds it.
#pragma once

namespace pelrax {

inline constexpr int kClientWidth = 1008;
inline constexpr int kClientHeight = 701;

}  // namespace pelrax
