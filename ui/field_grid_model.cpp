/*
 * Serves the stored rows to a Qt view from an in-memory copy, with at most one value being typed
 * laid over it. setData puts a typed value into that overlay; submit writes it to the database and
 * reads the rows back, while revert drops it. Cell looks, failure reasons and file differences are
 * worked out from the copy when the view asks. The cache of reasons runs parallel to the rows, so
 * a change of rows, setup file or typed keys has to be followed by ForgetReasons. Store failures
 * leave through the storeFailed signal, but Reload lets its exceptions pass to the caller.
 */
#include "ui/field_grid_model.h"

#include <algorithm>
#include <exception>

#include "commands/file_difference.h"
#include "commands/grid_edit.h"
#include "commands/row_failure_reason.h"
#include "commands/table_mending.h"
#include "fields/field_definitions.h"
#include "fields/shown_value.h"
#include "text/ansi_text.h"
#include "text/danish_texts.h"

namespace pelrax {
namespace {

QString FromAnsi(const std::string& ansi) {
  return QString::fromStdString(AnsiToUtf8(ansi));
}

// The cast relies on GridColumn numbering its values in the order of the columns, from 0.
GridColumn ColumnOf(const QModelIndex& index) {
  return static_cast<GridColumn>(index.column());
}

const char* TitleOf(GridColumn column) {
  switch (column) {
    case GridColumn::Key:
      return kKeyColumnTitle;
    case GridColumn::Valid:
      return kValidColumnTitle;
    case GridColumn::Info:
      return kInfoColumnTitle;
    case GridColumn::Value:
      return kValueColumnTitle;
  }
  return "";
}

// The lines of a tooltip or description, the empty ones left out.
QVariant JoinedLines(const QVariant& first, const QString& second) {
  // When both parts are empty, first is returned as it came; an invalid variant then tells Qt
  // there is no tooltip at all.
  if (second.isEmpty()) return first;
  if (!first.isValid() || first.toString().isEmpty()) return second;
  return first.toString() + QLatin1Char('\n') + second;
}

}  // namespace

FieldGridModel::FieldGridModel(FieldDatabase& database, QFont gridFont, QFont titleFont,
                               QObject* parent)
    : QAbstractTableModel(parent),
      database_(database),
      gridFont_(std::move(gridFont)),
      titleFont_(std::move(titleFont)) {}

// Qt asks this for cells too; a table's cells have no children, so a valid parent gives 0.
int FieldGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int FieldGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kGridColumnCount;
}

// The null for a negative row matters: pendingRow_ is -1 when nothing is being typed, and
// PendingEdit relies on it. The pointer leads into rows_ and is good only until the rows are
// replaced.
const FieldRow* FieldGridModel::RowAt(int row) const {
  if (row < 0 || row >= rowCount()) return nullptr;
  return &rows_[static_cast<std::size_t>(row)];
}

QVariant FieldGridModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
    return {};
  }
  const FieldRow* row = RowAt(index.row());
  if (row == nullptr) return {};
  // The typed value stands in for the stored one in display and editor, while the mark and the
  // colours below still come from the stored row.
  const std::string& value = index.row() == pendingRow_ ? pendingValue_ : row->value;
  const GridColumn column = ColumnOf(index);
  switch (role) {
    case Qt::DisplayRole:
      switch (column) {
        case GridColumn::Key:
          return FromAnsi(row->key);
        case GridColumn::Valid:
          return {};
        case GridColumn::Info:
          return FromAnsi(row->info);
        case GridColumn::Value:
          return QString::fromStdString(ShownValueOf(value, IsSecretRow(index.row())));
      }
      return {};
    case Qt::EditRole:
      // The editor gets the value itself, not the form that ShownValueOf makes for display.
      return column == GridColumn::Value ? QVariant(FromAnsi(value)) : QVariant();
    case Qt::CheckStateRole:
      if (column != GridColumn::Valid) return {};
      return row->IsValid() ? Qt::Checked : Qt::Unchecked;
    case Qt::FontRole:
    case Qt::ForegroundRole:
    case Qt::BackgroundRole: {
      const CellLook cell = CellLookOf(column, row->key, row->IsValid());
      if (role == Qt::ForegroundRole) return cell.color;
      if (role == Qt::BackgroundRole) return cell.background;
      // The base font gives family and size, the cell's look decides weight and slant: a note's
      // value starts from the bold grid font and ends up italic and not bold.
      QFont font = column == GridColumn::Value ? gridFont_ : titleFont_;
      font.setBold(cell.bold);
      font.setItalic(cell.italic);
      return font;
    }
    case Qt::ToolTipRole:
      if (column != GridColumn::Key && column != GridColumn::Value) return {};
      return JoinedLines(Guidance(index.row()), FileDifference(index.row()));
    case Qt::AccessibleDescriptionRole:
      if (column != GridColumn::Key && column != GridColumn::Value) return {};
      return JoinedLines(Reason(index.row()), FileDifference(index.row()));
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    default:
      return {};
  }
}

QVariant FieldGridModel::Reason(int rowNumber) const {
  const FieldRow* row = RowAt(rowNumber);
  if (row == nullptr) return {};
  // The reason follows the stored mark, as the colours do: what the user is
  // still typing changes it only when a command validates. Worked out once
  // for each row as stored (it writes the value's line and reads it back),
  // not at every tooltip or question of a screen reader.
  std::optional<QString>& reason = reasons_.at(static_cast<std::size_t>(rowNumber));
  // An unset entry means not yet worked out; an empty string means worked out, with nothing to
  // tell. at() throws if reasons_ is shorter than rows_.
  if (!reason) reason = QString::fromStdString(RowFailureReason(*row, setupFile_, &typedKeys_));
  if (reason->isEmpty()) return {};
  return *reason;
}

void FieldGridModel::ForgetReasons() {
  reasons_.assign(rows_.size(), std::nullopt);
}

QVariant FieldGridModel::Guidance(int rowNumber) const {
  const FieldRow* row = RowAt(rowNumber);
  // Only the rows of keys the program knows; a note row has nothing to add.
  if (row == nullptr || FindField(row->key) == nullptr) return {};
  QStringList lines;
  if (!row->info.empty()) lines << FromAnsi(row->info);
  const QVariant reason = Reason(rowNumber);
  if (reason.isValid()) lines << reason.toString();
  if (lines.isEmpty()) return {};
  return lines.join(QLatin1Char('\n'));
}

// The pointer is kept, not the snapshot's contents, so the snapshot must stay alive until another
// pointer is set here.
void FieldGridModel::SetSetupFile(const SetupFileSnapshot* setupFile) {
  setupFile_ = setupFile;
  ForgetReasons();
  if (rows_.empty()) return;
  emit dataChanged(index(0, 0), index(rowCount() - 1, kGridColumnCount - 1));
  emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

QString FieldGridModel::FileDifference(int rowNumber) const {
  const FieldRow* row = RowAt(rowNumber);
  if (row == nullptr) return {};
  // Compares what the grid shows, so the difference follows the typing, unlike the reason, which
  // follows the stored row.
  const std::string& shown = rowNumber == pendingRow_ ? pendingValue_ : row->value;
  // The qualified name is needed: the member function of the same name hides the free one.
  const std::optional<std::string> difference = pelrax::FileDifference(*row, shown, setupFile_);
  return difference ? QString::fromStdString(*difference) : QString();
}

QVariant FieldGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Vertical) {
    const QString difference = FileDifference(section);
    if (role == kDiffersFromFileRole) return !difference.isEmpty();
    if (role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole) {
      return difference.isEmpty() ? QVariant() : QVariant(difference);
    }
    return {};
  }
  if (section < 0 || section >= kGridColumnCount) return {};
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
  if (ColumnOf(index) == GridColumn::Value) {
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemNeverHasChildren;
  }
  return Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

bool FieldGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || ColumnOf(index) != GridColumn::Value ||
      !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
    return false;
  }
  // There is room for one pending value, so another row's is stored before this one takes its
  // place.
  if (pendingRow_ >= 0 && pendingRow_ != index.row()) submit();
  pendingRow_ = index.row();
  // Cut after the conversion, because the width counts ANSI bytes: "æ" is one byte there but two
  // in UTF-8, and a cut in UTF-8 could split it.
  pendingValue_ = Utf8ToAnsi(value.toString().toStdString()).substr(0, kValueWidth);
  EmitRowChanged(pendingRow_);
  return true;
}

// Returns true even when the store fails: the failure is told by storeFailed, and the typed value
// is dropped for what the table holds. The pending state is cleared before storing, so a slot
// called by that signal finds no edit left to submit.
bool FieldGridModel::submit() {
  const std::optional<FieldRow> edited = PendingEdit();
  if (!edited) return true;
  pendingRow_ = -1;
  pendingValue_.clear();
  StoreEdit(*edited);
  RefreshValues();
  return true;
}

// Leaves rows_ untouched; the callers refresh once they have stored all they have. A key counts as
// typed only after its value was stored.
bool FieldGridModel::StoreEdit(const FieldRow& edited) {
  try {
    StoreGridEditOrMend(database_, edited);
    typedKeys_.Add(edited.key);
    return true;
  } catch (const std::exception& error) {
    ReportFailure(error);
    return false;
  }
}

// The pending value goes first, so that an edit of the same row in the list wins over it. The
// first failure stops the rest, but edits already stored remain, and one refresh at the end shows
// them.
void FieldGridModel::StoreEdits(const std::vector<FieldRow>& edits) {
  if (const std::optional<FieldRow> pending = PendingEdit()) {
    pendingRow_ = -1;
    pendingValue_.clear();
    if (!StoreEdit(*pending)) {
      RefreshValues();
      return;
    }
  }
  for (const FieldRow& edited : edits) {
    if (!StoreEdit(edited)) break;
  }
  RefreshValues();
}

void FieldGridModel::revert() {
  if (pendingRow_ < 0) return;
  const int row = pendingRow_;
  pendingRow_ = -1;
  pendingValue_.clear();
  EmitRowChanged(row);
}

void FieldGridModel::Reload() {
  beginResetModel();
  pendingRow_ = -1;
  pendingValue_.clear();
  rows_.clear();
  try {
    if (database_.IsOpen()) rows_ = database_.ReadRows();
  } catch (...) {
    // The reset must be ended before the exception leaves, or the views would stay in the middle
    // of it. They are then left with an empty model.
    ForgetReasons();
    endResetModel();
    throw;
  }
  ForgetReasons();
  endResetModel();
}

void FieldGridModel::ReportFailure(const std::exception& error) {
  emit storeFailed(QString::fromStdString(error.what()));
}

void FieldGridModel::RefreshValues() {
  std::vector<FieldRow> stored;
  try {
    stored = ReadGridRowsOrMend(database_);
  } catch (const MendedTableError& error) {
    // What the mending left holds no rows.
    ReportFailure(error);
  } catch (const std::exception& error) {
    ReportFailure(error);
    // A table that a failed replacement left closed holds none either.
    if (database_.IsOpen()) return;
  }
  // Rows are matched by sequence, in order: 1, 2, 3 read over 1, 3 resets the model, whereas the
  // same three with new values only signal changed data, which lets a view keep its current cell.
  const bool sameRows =
      stored.size() == rows_.size() &&
      std::equal(stored.begin(), stored.end(), rows_.begin(),
                 [](const FieldRow& a, const FieldRow& b) { return a.sequence == b.sequence; });
  if (!sameRows) {
    beginResetModel();
    rows_ = std::move(stored);
    ForgetReasons();
    endResetModel();
    return;
  }
  rows_ = std::move(stored);
  ForgetReasons();
  // With no rows the last index would be row -1, which is no valid range to signal.
  if (rows_.empty()) return;
  emit dataChanged(index(0, 0), index(rowCount() - 1, kGridColumnCount - 1));
  emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

std::optional<FieldRow> FieldGridModel::PendingEdit() const {
  const FieldRow* row = RowAt(pendingRow_);
  if (row == nullptr) return std::nullopt;
  FieldRow edited = *row;
  edited.value = pendingValue_;
  return edited;
}

bool FieldGridModel::IsSecretRow(int row) const {
  const FieldRow* found = RowAt(row);
  return found != nullptr && FieldHas(found->key, kSecret);
}

// A sequence still finds its row after a refresh has moved it to another number; -1 means the row
// is gone, and RowAt takes that as no row.
int FieldGridModel::RowOfSequence(std::int64_t sequence) const {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i].sequence == sequence) return static_cast<int>(i);
  }
  return -1;
}

std::optional<std::int64_t> FieldGridModel::SequenceOfRow(int row) const {
  const FieldRow* found = RowAt(row);
  if (found == nullptr) return std::nullopt;
  return found->sequence;
}

void FieldGridModel::EmitRowChanged(int row) {
  if (row < 0 || row >= rowCount()) return;
  emit dataChanged(index(row, 0), index(row, kGridColumnCount - 1));
  // The row's header carries the difference from the file, which changes with the value, so it is
  // signalled along with the cells.
  emit headerDataChanged(Qt::Vertical, row, row);
}

}  // namespace pelrax
