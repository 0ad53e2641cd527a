#include "ui/field_grid_view.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPolygon>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "ui/field_grid_model.h"

namespace pelrax {
namespace {

// Room for the current row's arrow and, right of it, the mark of a value
// that differs from the setup file's.
constexpr int kIndicatorWidth = 18;
constexpr int kArrowCentre = 5;
constexpr int kMarkCentre = 13;
constexpr int kMarkDiameter = 6;
const QColor kMarkColor{0, 0, 128};
// Room for the cell's margins beside the characters of a column's width.
constexpr int kColumnPadding = 6;
// The empty grid's line keeps this far from the titles and the left edge.
constexpr int kEmptyGridLineMargin = 8;

}  // namespace

void ValueColumnSelectionModel::setCurrentIndex(const QModelIndex& index,
                                                QItemSelectionModel::SelectionFlags command) {
  if (index.isValid() && index.column() != valueColumn_) {
    QItemSelectionModel::setCurrentIndex(index.siblingAtColumn(valueColumn_), command);
    return;
  }
  QItemSelectionModel::setCurrentIndex(index, command);
}

RowIndicatorHeader::RowIndicatorHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {
  setSectionsClickable(false);
  setHighlightSections(false);
  setSectionResizeMode(QHeaderView::Fixed);
  setMinimumSectionSize(0);
  setFixedWidth(kIndicatorWidth);
}

void RowIndicatorHeader::paintSection(QPainter* painter, const QRect& rect,
                                      int logicalIndex) const {
  // The style may leave a clip or pen behind; the arrow starts afresh.
  painter->save();
  QHeaderView::paintSection(painter, rect, logicalIndex);
  painter->restore();
  const auto* view = qobject_cast<const QAbstractItemView*>(parentWidget());
  if (view == nullptr) return;
  if (model() != nullptr &&
      model()
          ->headerData(logicalIndex, Qt::Vertical, FieldGridModel::kDiffersFromFileRole)
          .toBool()) {
    // A small navy dot: the value is not what the setup file holds.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(kMarkColor);
    painter->drawEllipse(QPointF(rect.left() + kMarkCentre + 0.5, rect.center().y() + 0.5),
                         kMarkDiameter / 2.0, kMarkDiameter / 2.0);
    painter->restore();
  }
  if (view->currentIndex().row() != logicalIndex) return;
  // A small black triangle pointing at the current row.
  const QPoint centre(rect.left() + kArrowCentre, rect.center().y());
  const QPolygon arrow({centre + QPoint(-2, -4), centre + QPoint(2, 0), centre + QPoint(-2, 4)});
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(Qt::NoPen);
  painter->setBrush(Qt::black);
  painter->drawPolygon(arrow);
  painter->restore();
}

void WholeRowTableView::scrollContentsBy(int dx, int dy) {
  QTableView::scrollContentsBy(dx, dy);
  if (dy != 0) KeepTopRowWhole();
}

void WholeRowTableView::updateGeometries() {
  QTableView::updateGeometries();
  KeepTopRowWhole();
}

void WholeRowTableView::KeepTopRowWhole() {
  const QScrollBar* rows = verticalScrollBar();
  if (verticalScrollMode() != ScrollPerItem || rows->value() == 0 ||
      rows->value() != rows->maximum()) {
    return;
  }
  const int wholeRowOffset = verticalHeader()->sectionPosition(rows->value());
  if (verticalHeader()->offset() == wholeRowOffset) return;
  verticalHeader()->setOffset(wholeRowOffset);
  viewport()->update();
}

FieldGridView::FieldGridView(QWidget* parent)
    : WholeRowTableView(parent),
      fixedColumns_(new WholeRowTableView(this)),
      emptyGridLine_(new QLabel(this)) {
  setVerticalHeader(new RowIndicatorHeader(this));
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  // One line a row, elided where it is too long: Qt 5 would wrap a long note
  // onto a second line that the row cuts in half.
  setWordWrap(false);
  setShowGrid(true);
  setSortingEnabled(false);
  setTabKeyNavigation(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  // Rows scroll whole, so the top row is never cut in half under the titles.
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  horizontalHeader()->setStretchLastSection(false);

  fixedColumns_->setObjectName(QStringLiteral("fieldGridFixedColumns"));
  fixedColumns_->setFocusPolicy(Qt::NoFocus);
  fixedColumns_->setFrameShape(QFrame::NoFrame);
  fixedColumns_->verticalHeader()->hide();
  fixedColumns_->setSelectionMode(QAbstractItemView::NoSelection);
  fixedColumns_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  fixedColumns_->setWordWrap(false);
  fixedColumns_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  fixedColumns_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  fixedColumns_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  fixedColumns_->horizontalHeader()->setSectionsClickable(false);
  fixedColumns_->horizontalHeader()->setHighlightSections(false);
  fixedColumns_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  fixedColumns_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  fixedColumns_->horizontalHeader()->setStretchLastSection(false);
  viewport()->stackUnder(fixedColumns_);
  // The overlay covers its area completely, so the cells beneath it are
  // not painted twice.
  fixedColumns_->setAttribute(Qt::WA_OpaquePaintEvent);

  // Above the overlay, which would hide its start; a click goes through to
  // the grid, and the line wraps where the window's scale makes it long.
  emptyGridLine_->setObjectName(QStringLiteral("emptyGridLine"));
  emptyGridLine_->setTextFormat(Qt::PlainText);
  emptyGridLine_->setWordWrap(true);
  emptyGridLine_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  emptyGridLine_->setAttribute(Qt::WA_TransparentForMouseEvents);
  emptyGridLine_->setFocusPolicy(Qt::NoFocus);
  emptyGridLine_->hide();

  // Both views scroll their rows together.
  connect(verticalScrollBar(), &QAbstractSlider::valueChanged, fixedColumns_->verticalScrollBar(),
          &QAbstractSlider::setValue);
  connect(fixedColumns_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
          &QAbstractSlider::setValue);
  // The overlay lays its rows out on its own time: a value it could not take
  // yet, while its range was still that of fewer rows, it takes now.
  connect(fixedColumns_->verticalScrollBar(), &QAbstractSlider::rangeChanged, this,
          [this] { fixedColumns_->verticalScrollBar()->setValue(verticalScrollBar()->value()); });
  // A fixed column's width is dragged on the overlay's titles; the main view
  // follows so that the value column starts where the overlay ends.
  connect(fixedColumns_->horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int column, int /*oldSize*/, int newSize) {
            if (column < FixedColumnCount()) {
              horizontalHeader()->resizeSection(column, newSize);
              PlaceFixedColumns();
            }
          });
  connect(horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int column, int /*oldSize*/, int newSize) {
            if (column < FixedColumnCount()) {
              fixedColumns_->horizontalHeader()->resizeSection(column, newSize);
              PlaceFixedColumns();
            }
          });
}

int FieldGridView::ValueColumn() const {
  return model() == nullptr ? 0 : model()->columnCount() - 1;
}

int FieldGridView::FixedColumnCount() const {
  return ValueColumn();
}

int FieldGridView::FixedColumnsWidth() const {
  int width = 0;
  for (int column = 0; column < FixedColumnCount(); ++column) width += columnWidth(column);
  return width;
}

int FieldGridView::RowHeight() const {
  // The standard row height for the font (text, margin and grid line), and
  // a quarter more.
  const int standard = fontMetrics().height() + 4;
  return static_cast<int>(std::lround(standard * 1.25));
}

void FieldGridView::setModel(QAbstractItemModel* newModel) {
  WholeRowTableView::setModel(newModel);
  if (newModel == nullptr) return;
  QItemSelectionModel* old = selectionModel();
  setSelectionModel(new ValueColumnSelectionModel(newModel, ValueColumn(), this));
  delete old;
  SetUpFixedColumns();
  connect(newModel, &QAbstractItemModel::modelReset, this, &FieldGridView::UpdateEmptyGridLine);
  connect(newModel, &QAbstractItemModel::layoutChanged, this, &FieldGridView::UpdateEmptyGridLine);
  connect(newModel, &QAbstractItemModel::rowsInserted, this, &FieldGridView::UpdateEmptyGridLine);
  connect(newModel, &QAbstractItemModel::rowsRemoved, this, &FieldGridView::UpdateEmptyGridLine);
  UpdateEmptyGridLine();
}

void FieldGridView::SetEmptyGridText(const QString& text) {
  // The grid's font, regular: a line of guidance, not a value.
  QFont regular = font();
  regular.setBold(false);
  emptyGridLine_->setFont(regular);
  emptyGridLine_->setText(text);
  UpdateEmptyGridLine();
}

QString FieldGridView::EmptyGridText() const {
  return emptyGridLine_->text();
}

bool FieldGridView::ShowsEmptyGridText() const {
  return !emptyGridLine_->isHidden();
}

void FieldGridView::UpdateEmptyGridLine() {
  const bool empty = model() == nullptr || model()->rowCount() == 0;
  const bool shown = empty && !emptyGridLine_->text().isEmpty();
  emptyGridLine_->setVisible(shown);
  setAccessibleDescription(shown ? emptyGridLine_->text() : QString());
  if (shown) {
    emptyGridLine_->raise();
    PlaceEmptyGridLine();
  }
}

void FieldGridView::PlaceEmptyGridLine() {
  const int left = frameWidth() + verticalHeader()->width() + kEmptyGridLineMargin;
  const int top = frameWidth() + horizontalHeader()->height() + kEmptyGridLineMargin;
  const int width = std::max(0, viewport()->width() - 2 * kEmptyGridLineMargin);
  emptyGridLine_->setGeometry(left, top, width, emptyGridLine_->heightForWidth(width));
}

void FieldGridView::SetUpFixedColumns() {
  fixedColumns_->setModel(model());
  QItemSelectionModel* own = fixedColumns_->selectionModel();
  fixedColumns_->setSelectionModel(selectionModel());
  delete own;
  fixedColumns_->setColumnHidden(ValueColumn(), true);
  for (QHeaderView* header : {verticalHeader(), fixedColumns_->verticalHeader()}) {
    header->setMinimumSectionSize(0);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setDefaultSectionSize(RowHeight());
  }
  for (int column = 0; column < FixedColumnCount(); ++column) {
    fixedColumns_->setColumnWidth(column, columnWidth(column));
  }
  fixedColumns_->show();
  PlaceFixedColumns();
}

void FieldGridView::SetColumnWidthsInCharacters(std::initializer_list<int> widths) {
  const int characterWidth = fontMetrics().horizontalAdvance(QLatin1Char('0'));
  int column = 0;
  for (const int characters : widths) {
    setColumnWidth(column++, characters * characterWidth + kColumnPadding);
  }
}

void FieldGridView::MoveToRow(int row) {
  if (model() == nullptr || row < 0 || row >= model()->rowCount()) return;
  selectionModel()->setCurrentIndex(model()->index(row, ValueColumn()),
                                    QItemSelectionModel::NoUpdate);
}

void FieldGridView::PlaceFixedColumns() {
  fixedColumns_->setGeometry(frameWidth() + verticalHeader()->width(), frameWidth(),
                             FixedColumnsWidth(),
                             viewport()->height() + horizontalHeader()->height());
}

QModelIndex FieldGridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex current = currentIndex();
  const int rows = model() == nullptr ? 0 : model()->rowCount();
  if (rows == 0) return {};
  const int row = current.isValid() ? current.row() : 0;
  switch (action) {
    case MoveNext:  // Tab and Enter: the value of the next row, and no row after the last
      return model()->index(std::min(row + 1, rows - 1), ValueColumn());
    case MovePrevious:
      return model()->index(std::max(row - 1, 0), ValueColumn());
    case MoveLeft:
    case MoveRight:
      return model()->index(row, ValueColumn());
    default:
      break;
  }
  const QModelIndex moved = QTableView::moveCursor(action, modifiers);
  return moved.isValid() ? moved.siblingAtColumn(ValueColumn()) : moved;
}

void FieldGridView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  // Rows scroll to keep the current cell in sight; sideways only the user
  // scrolls, so the fixed columns never hide the value.
  const int sideways = horizontalScrollBar()->value();
  QTableView::scrollTo(index, hint);
  horizontalScrollBar()->setValue(sideways);
}

void FieldGridView::keyPressEvent(QKeyEvent* event) {
  const bool insertKey = event->key() == Qt::Key_Insert;
  const bool deleteRowKey =
      event->key() == Qt::Key_Delete && event->modifiers().testFlag(Qt::ControlModifier);
  if (insertKey || deleteRowKey) {
    // Rows are neither added nor removed from the grid.
    event->accept();
    return;
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    setCurrentIndex(moveCursor(MoveNext, event->modifiers()));
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

void FieldGridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  const bool next = hint == QAbstractItemDelegate::EditNextItem;
  const bool previous = hint == QAbstractItemDelegate::EditPreviousItem;
  QTableView::closeEditor(editor, next || previous ? QAbstractItemDelegate::NoHint : hint);
  // Enter and Tab move on to the next value without opening its editor.
  if (next || previous) {
    setCurrentIndex(moveCursor(next ? MoveNext : MovePrevious, Qt::NoModifier));
  }
}

void FieldGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  verticalHeader()->viewport()->update();
}

void FieldGridView::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  PlaceFixedColumns();
  PlaceEmptyGridLine();
}

void FieldGridView::updateGeometries() {
  WholeRowTableView::updateGeometries();
  PlaceFixedColumns();
  PlaceEmptyGridLine();
}

}  // namespace pelrax
