// The main window's sizes and places at 100 %: its client area, whose width
// is fixed and whose height is the least it takes where the screen holds it,
// and the button bar above the grid with its buttons.
#pragma once

namespace pelrax {

inline constexpr int kClientWidth = 1008;
inline constexpr int kClientHeight = 701;

// The bar, and each button's size and place in it.
inline constexpr int kButtonBarHeight = 43;
inline constexpr int kButtonTop = 4;
inline constexpr int kButtonWidth = 125;
inline constexpr int kButtonHeight = 35;
// The buttons' left edges, from the left: Afslut, Indlæs, Gem, and
// Historik at the same pitch.
inline constexpr int kExitButtonLeft = 4;
inline constexpr int kLoadButtonLeft = 167;
inline constexpr int kSaveButtonLeft = 330;
inline constexpr int kHistoryButtonLeft = 493;

// Where the screen's work area is lower than the client area, the window
// takes it, down to the bar and this much of the grid.
inline constexpr int kLeastGridHeight = 120;

}  // namespace pelrax
