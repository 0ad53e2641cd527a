#include "ui/cell_look.h"

#include "fields/field_definitions.h"
#include "fields/note_keys.h"

namespace pelrax {
namespace {

// The colours' note test: the key begins with "notat" (see note_keys.h).
bool IsGreyNoteKey(std::string_view key) {
  return key.starts_with(kNoteKeyText);
}

bool IsIdentificationKey(std::string_view key) {
  return FieldHas(key, kIdentification);
}

void SetRegular(CellLook& cell, const QColor& color) {
  cell.color = color;
  cell.bold = false;
  cell.italic = false;
}

// Naming a style sets that style alone: italic removes bold and the reverse.
void SetItalic(CellLook& cell, const QColor& color) {
  cell.color = color;
  cell.bold = false;
  cell.italic = true;
}

void SetBold(CellLook& cell, const QColor& color) {
  cell.color = color;
  cell.bold = true;
  cell.italic = false;
}

}  // namespace

CellLook CellLookOf(GridColumn column, std::string_view key, bool valid) {
  // The three fixed columns start from the title font (regular, navy), the
  // value column from the grid font (bold).
  CellLook cell{kCellWhite, kCellNavy, false, false};
  switch (column) {
    case GridColumn::Key:
      SetRegular(cell, kCellBlack);
      if (IsGreyNoteKey(key)) SetItalic(cell, kCellGrey);
      if (IsIdentificationKey(key)) SetBold(cell, kCellNavy);
      if (!valid) SetBold(cell, kCellRed);
      break;
    case GridColumn::Valid:
      break;
    case GridColumn::Info:
      SetItalic(cell, kCellGrey);
      break;
    case GridColumn::Value:
      cell.bold = true;
      cell.color = kCellBlack;
      if (IsGreyNoteKey(key)) SetItalic(cell, kCellGrey);
      break;
  }
  return cell;
}

}  // namespace pelrax
