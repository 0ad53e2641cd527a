// The field grid's view: a table whose first three columns stay in place
// when it scrolls sideways (an overlay view that shows only them, on top of
// the main view) and whose current cell always stands in the value column.
#pragma once

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>
#include <initializer_list>

class QLabel;

namespace pelrax {

// Keeps the current index in the value column whichever view or key moves it.
class ValueColumnSelectionModel : public QItemSelectionModel {
  Q_OBJECT

 public:
  ValueColumnSelectionModel(QAbstractItemModel* model, int valueColumn, QObject* parent)
      : QItemSelectionModel(model, parent), valueColumn_(valueColumn) {}

  void setCurrentIndex(const QModelIndex& index,
                       QItemSelectionModel::SelectionFlags command) override;

 private:
  int valueColumn_;
};

// The indicator column at the grid's left edge: marks the current row.
class RowIndicatorHeader : public QHeaderView {
  Q_OBJECT

 public:
  explicit RowIndicatorHeader(QWidget* parent);

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

// A table view whose rows scroll whole: also at the end of the rows, the top
// row shows whole under the titles and the space below the last row stays
// empty. (Qt's own per-row scrolling aligns the last row with the bottom edge
// instead, cutting the top row.)
class WholeRowTableView : public QTableView {
  Q_OBJECT

 public:
  using QTableView::QTableView;

 protected:
  void scrollContentsBy(int dx, int dy) override;
  void updateGeometries() override;

 private:
  void KeepTopRowWhole();
};

class FieldGridView : public WholeRowTableView {
  Q_OBJECT

 public:
  explicit FieldGridView(QWidget* parent = nullptr);

  // Sets the model, the shared selection model and the overlay of the fixed
  // columns; the last column is the value column.
  void setModel(QAbstractItemModel* model) override;

  // Column widths in characters of the grid's font.
  void SetColumnWidthsInCharacters(std::initializer_list<int> widths);

  // Makes the value cell of row current without opening an editor.
  void MoveToRow(int row);

  // The line that the grid shows in its area while it has no rows, and that
  // a screen reader reads as the grid's description then.
  void SetEmptyGridText(const QString& text);
  QString EmptyGridText() const;
  bool ShowsEmptyGridText() const;

  QTableView* FixedColumnsView() const { return fixedColumns_; }
  bool IsEditing() const { return state() == EditingState; }
  int ValueColumn() const;

  // Scrolls rows to bring index into sight; sideways only the user scrolls.
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

 protected:
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void updateGeometries() override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

 private:
  int FixedColumnCount() const;
  int FixedColumnsWidth() const;
  void PlaceFixedColumns();
  void SetUpFixedColumns();
  int RowHeight() const;
  void PlaceEmptyGridLine();
  void UpdateEmptyGridLine();

  WholeRowTableView* fixedColumns_;
  QLabel* emptyGridLine_;
};

}  // namespace pelrax
