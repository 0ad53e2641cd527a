// The colours and font style of every data cell of the field grid, decided
// from the row's key and mark alone so that the rules read as a table.
#pragma once

#include <QColor>
#include <string_view>

#include "ui/grid_column.h"

namespace pelrax {

struct CellLook {
  QColor background;
  QColor color;
  bool bold = false;
  bool italic = false;

  friend bool operator==(const CellLook&, const CellLook&) = default;
};

// The grid's colours: white, black, grey, navy and red as the grid names them.
inline const QColor kCellWhite{255, 255, 255};
inline const QColor kCellBlack{0, 0, 0};
inline const QColor kCellGrey{128, 128, 128};
inline const QColor kCellNavy{0, 0, 128};
inline const QColor kCellRed{255, 0, 0};

// The look of one data cell. key is the row's key (Windows-1252 bytes),
// valid its mark (an unset mark passed as false). The current cell and row
// get no colour of their own.
CellLook CellLookOf(GridColumn column, std::string_view key, bool valid);

}  // namespace pelrax
