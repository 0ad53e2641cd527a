// The field grid's columns, as its model serves them and its view shows them.
#pragma once

namespace pelrax {

// In the order shown: FeltNavn, FeltOK, FeltInfo, FeltData.
enum class GridColumn { Key, Valid, Info, Value };
inline constexpr int kGridColumnCount = 4;

}  // namespace pelrax
