#include "ui/cell_colors.h"

#include "fields/field_definitions.h"

namespace pelrax {
namespace {

bool IsNoteKey(std::string_view feltNavn) {
  return feltNavn.starts_with("notat");
}

bool IsIdentificationKey(std::string_view feltNavn) {
  return FieldHas(feltNavn, kIdentification);
}

void SetRegular(CellColors& cell, const QColor& color) {
  cell.color = color;
  cell.bold = false;
  cell.italic = false;
}

// Naming a style sets that style alone: italic removes bold and the reverse.
void SetItalic(CellColors& cell, const QColor& color) {
  cell.color = color;
  cell.bold = false;
  cell.italic = true;
}

void SetBold(CellColors& cell, const QColor& color) {
  cell.color = color;
  cell.bold = true;
  cell.italic = false;
}

}  // namespace

CellColors wwDBGrid1CalcCellColors(GridColumn column, std::string_view feltNavn, bool feltOK) {
  // The three fixed columns start from the title font (regular, navy), the
  // value column from the grid font (bold).
  CellColors cell{kCellWhite, kCellNavy, false, false};
  switch (column) {
    case GridColumn::FeltNavn:
      SetRegular(cell, kCellBlack);
      if (IsNoteKey(feltNavn)) SetItalic(cell, kCellGrey);
      if (IsIdentificationKey(feltNavn)) SetBold(cell, kCellNavy);
      if (!feltOK) SetBold(cell, kCellRed);
      break;
    case GridColumn::FeltOK:
      break;
    case GridColumn::FeltInfo:
      SetItalic(cell, kCellGrey);
      break;
    case GridColumn::FeltData:
      cell.bold = true;
      cell.color = kCellBlack;
      if (IsNoteKey(feltNavn)) SetItalic(cell, kCellGrey);
      break;
  }
  return cell;
}

}  // namespace pelrax
