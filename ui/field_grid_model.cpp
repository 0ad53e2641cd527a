#include "ui/field_grid_model.h"

#include <exception>

#include "fields/field_definitions.h"
#include "text/ansi_text.h"

namespace pelrax {
namespace {

constexpr QChar kSecretMask = u'*';

QString FromAnsi(const std::string& ansi) {
  return QString::fromStdString(AnsiToUtf8(ansi));
}

GridColumn ColumnOf(const QModelIndex& index) {
  return static_cast<GridColumn>(index.column());
}

const char* TitleOf(GridColumn column) {
  switch (column) {
    case GridColumn::FeltNavn:
      return "Felt";
    case GridColumn::FeltOK:
      return "Ok";
    case GridColumn::FeltInfo:
      return "FeltInfo / Standard værdier";
    case GridColumn::FeltData:
      return "Data / værdi";
  }
  return "";
}

}  // namespace

FieldGridModel::FieldGridModel(FieldCursor& cursor, QFont gridFont, QFont titleFont,
                               QObject* parent)
    : QAbstractTableModel(parent),
      cursor_(cursor),
      gridFont_(std::move(gridFont)),
      titleFont_(std::move(titleFont)) {
  cursor_.SetChangeListener([this](CursorChange change) { OnCursorChange(change); });
}

FieldGridModel::~FieldGridModel() {
  cursor_.SetChangeListener({});
}

int FieldGridModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() || !cursor_.IsOpen()) return 0;
  return static_cast<int>(cursor_.RowCount());
}

int FieldGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kGridColumnCount;
}

QVariant FieldGridModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
      index.row() >= rowCount()) {
    return {};
  }
  const FieldRow& row = cursor_.RowAt(static_cast<std::size_t>(index.row()));
  const GridColumn column = ColumnOf(index);
  switch (role) {
    case Qt::DisplayRole:
      switch (column) {
        case GridColumn::FeltNavn:
          return FromAnsi(row.feltNavn);
        case GridColumn::FeltOK:
          return {};
        case GridColumn::FeltInfo:
          return FromAnsi(row.feltInfo);
        case GridColumn::FeltData:
          if (IsSecretRow(index.row())) {
            return QString(static_cast<qsizetype>(row.feltData.size()), kSecretMask);
          }
          return FromAnsi(row.feltData);
      }
      return {};
    case Qt::EditRole:
      return column == GridColumn::FeltData ? QVariant(FromAnsi(row.feltData)) : QVariant();
    case Qt::CheckStateRole:
      if (column != GridColumn::FeltOK) return {};
      return row.Ok() ? Qt::Checked : Qt::Unchecked;
    case Qt::FontRole:
    case Qt::ForegroundRole:
    case Qt::BackgroundRole: {
      const CellColors cell = wwDBGrid1CalcCellColors(column, row.feltNavn, row.Ok());
      if (role == Qt::ForegroundRole) return cell.color;
      if (role == Qt::BackgroundRole) return cell.background;
      QFont font = column == GridColumn::FeltData ? gridFont_ : titleFont_;
      font.setBold(cell.bold);
      font.setItalic(cell.italic);
      return font;
    }
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    default:
      return {};
  }
}

QVariant FieldGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Vertical || section < 0 || section >= kGridColumnCount) return {};
  switch (role) {
    case Qt::DisplayRole:
      return QString::fromUtf8(TitleOf(static_cast<GridColumn>(section)));
    case Qt::FontRole:
      return titleFont_;
    case Qt::ForegroundRole:
      return kCellNavy;
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    default:
      return {};
  }
}

Qt::ItemFlags FieldGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  if (ColumnOf(index) == GridColumn::FeltData) {
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemNeverHasChildren;
  }
  return Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

bool FieldGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || ColumnOf(index) != GridColumn::FeltData ||
      !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
    return false;
  }
  try {
    cursor_.MoveTo(static_cast<std::size_t>(index.row()));
    cursor_.Edit();
    cursor_.WriteText(Column::FeltData, value.toString().toStdString());
    return true;
  } catch (const std::exception& error) {
    emit storeFailed(QString::fromStdString(error.what()));
    return false;
  }
}

void FieldGridModel::revert() {
  if (!cursor_.IsOpen() || cursor_.State() != CursorState::Edit) return;
  try {
    cursor_.Cancel();
  } catch (const std::exception& error) {
    emit storeFailed(QString::fromStdString(error.what()));
  }
}

bool FieldGridModel::IsSecretRow(int row) const {
  return row >= 0 && row < rowCount() &&
         FieldHas(cursor_.RowAt(static_cast<std::size_t>(row)).feltNavn, kSecret);
}

bool FieldGridModel::IsEditingRow(int row) const {
  return cursor_.IsOpen() && cursor_.State() != CursorState::Browse && row == CursorRow();
}

int FieldGridModel::CursorRow() const {
  if (!cursor_.IsOpen() || cursor_.RowCount() == 0) return -1;
  return static_cast<int>(cursor_.CurrentIndex());
}

void FieldGridModel::EmitRowChanged(int row) {
  if (row < 0 || row >= rowCount()) return;
  emit dataChanged(index(row, 0), index(row, kGridColumnCount - 1));
}

void FieldGridModel::OnCursorChange(CursorChange change) {
  switch (change) {
    case CursorChange::Reset:
      // The cursor has its new rows already; the views only need to know.
      beginResetModel();
      endResetModel();
      emit cursorMoved(CursorRow());
      break;
    case CursorChange::RowChanged:
      EmitRowChanged(CursorRow());
      break;
    case CursorChange::CurrentMoved:
      emit cursorMoved(CursorRow());
      break;
  }
}

}  // namespace pelrax
