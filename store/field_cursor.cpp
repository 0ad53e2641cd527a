/*
 * Keeps a copy of the table's rows in memory, in the chosen order, with one current row and one
 * edit buffer. Edit or Insert fills buffer_, the Write methods change it, and Post stores it in
 * the database and then files it in rows_; Cancel drops it. Moves, searches and refreshes first
 * end a pending edit through EndPendingEdit. The listener is told through Notify once the fields
 * are up to date.
 */
#include "store/field_cursor.h"

#include <algorithm>

#include "text/ansi_text.h"
#include "store/store_error.h"

namespace pelrax {
namespace {

// Only a to z are folded. Going through unsigned char puts bytes above 127 after the ASCII ones
// even where char is signed.
unsigned char FoldCase(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte >= 'a' && byte <= 'z') ? static_cast<unsigned char>(byte - 'a' + 'A') : byte;
}

std::string Cut(std::string_view text, std::size_t width) {
  return std::string(text.substr(0, width));
}

bool ComesBefore(CursorOrder order, const FieldRow& a, const FieldRow& b) {
  if (order == CursorOrder::FeltNavn) {
    const int byName = CompareIgnoringCase(a.feltNavn, b.feltNavn);
    if (byName != 0) return byName < 0;
  }
  return a.lbNr < b.lbNr;
}

}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CompareIgnoringCase(a, b) == 0;
}

int CompareIgnoringCase(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const unsigned char x = FoldCase(a[i]);
    const unsigned char y = FoldCase(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

void FieldCursor::RequireOpen(std::string_view operation) const {
  if (!open_ || !database_.IsOpen()) {
    throw StoreError("Cannot " + std::string(operation) + ": the table " + kFieldTableName +
                     " is closed");
  }
}

void FieldCursor::RequireEditing(std::string_view operation) const {
  RequireOpen(operation);
  if (state_ == CursorState::Browse) {
    throw StoreError("Cannot " + std::string(operation) + ": the table " + kFieldTableName +
                     " is not in edit or insert mode");
  }
}

void FieldCursor::Notify(CursorChange change) const {
  if (listener_) listener_(change);
}

void FieldCursor::LoadRows() {
  // In number order the rows stay as ReadRows gives them, and SortedPosition relies on that being
  // ascending lbNr.
  rows_ = database_.ReadRows();
  if (order_ == CursorOrder::FeltNavn) {
    std::stable_sort(rows_.begin(), rows_.end(), [](const FieldRow& a, const FieldRow& b) {
      return ComesBefore(CursorOrder::FeltNavn, a, b);
    });
  }
}

void FieldCursor::Open() {
  if (!database_.IsOpen()) {
    throw StoreError(std::string("Cannot open a cursor: the table ") + kFieldTableName +
                     " is closed");
  }
  LoadRows();
  open_ = true;
  state_ = CursorState::Browse;
  modified_ = false;
  current_ = 0;
  atEnd_ = rows_.empty();
  Notify(CursorChange::Reset);
}

// Drops a pending edit without storing it, and asks nothing of the database, so it also works
// after that was closed.
void FieldCursor::Close() {
  open_ = false;
  rows_.clear();
  current_ = 0;
  atEnd_ = true;
  state_ = CursorState::Browse;
  modified_ = false;
  Notify(CursorChange::Reset);
}

void FieldCursor::EndPendingEdit() {
  if (state_ == CursorState::Browse) return;
  // An insert nobody wrote to is cancelled, so leaving it adds no empty row. Post may throw, and
  // then the caller's move does not take place.
  if (modified_) {
    Post();
  } else {
    Cancel();
  }
}

void FieldCursor::Refresh() {
  RequireOpen("refresh the table");
  EndPendingEdit();
  // Read after the edit is ended, since Post can move the current row. The number finds the row
  // again even if its index has changed.
  const std::int64_t currentLbNr = rows_.empty() ? 0 : rows_[current_].lbNr;
  const std::size_t oldIndex = current_;
  LoadRows();
  const auto same = std::find_if(rows_.begin(), rows_.end(),
                                 [&](const FieldRow& row) { return row.lbNr == currentLbNr; });
  if (same != rows_.end()) {
    current_ = static_cast<std::size_t>(same - rows_.begin());
  } else {
    // The row is gone, so the nearest index left is taken: index 4 with 3 rows left gives min(4,
    // 2) = 2.
    current_ = rows_.empty() ? 0 : std::min(oldIndex, rows_.size() - 1);
  }
  atEnd_ = rows_.empty();
  Notify(CursorChange::Reset);
}

void FieldCursor::First() {
  RequireOpen("move to the first row");
  EndPendingEdit();
  current_ = 0;
  atEnd_ = rows_.empty();
  Notify(CursorChange::CurrentMoved);
}

void FieldCursor::Next() {
  RequireOpen("move to the next row");
  EndPendingEdit();
  // Adding on the left avoids size() - 1, which would wrap on an empty table. On the last row
  // current_ stays and only atEnd_ is set: with 3 rows, the third Next after First does that.
  if (current_ + 1 < rows_.size()) {
    ++current_;
  } else {
    atEnd_ = true;
  }
  Notify(CursorChange::CurrentMoved);
}

bool FieldCursor::AtEnd() const {
  return atEnd_ || rows_.empty();
}

void FieldCursor::MoveTo(std::size_t index) {
  RequireOpen("move to a row");
  if (index >= rows_.size()) return;
  // Choosing the row being edited keeps the edit going. During an insert current_ still names the
  // row from before it, so going there counts as a move and ends the insert.
  if (index == current_ && state_ != CursorState::Insert) {
    atEnd_ = false;
    return;
  }
  EndPendingEdit();
  current_ = index;
  atEnd_ = false;
  Notify(CursorChange::CurrentMoved);
}

bool FieldCursor::FindKey(std::string_view ansiKey) {
  RequireOpen("find a key");
  EndPendingEdit();
  const auto found = [&]() -> std::vector<FieldRow>::const_iterator {
    // rows_ is sorted by name here, so a binary search will do. With equal names both searches
    // find the lowest lbNr.
    if (order_ == CursorOrder::FeltNavn) {
      const auto first = std::lower_bound(rows_.begin(), rows_.end(), ansiKey,
                                          [](const FieldRow& row, std::string_view key) {
                                            return CompareIgnoringCase(row.feltNavn, key) < 0;
                                          });
      return (first != rows_.end() && EqualsIgnoringCase(first->feltNavn, ansiKey)) ? first
                                                                                    : rows_.end();
    }
    return std::find_if(rows_.begin(), rows_.end(), [&](const FieldRow& row) {
      return EqualsIgnoringCase(row.feltNavn, ansiKey);
    });
  }();
  if (found == rows_.end()) return false;
  current_ = static_cast<std::size_t>(found - rows_.begin());
  atEnd_ = false;
  Notify(CursorChange::CurrentMoved);
  return true;
}

void FieldCursor::Insert() {
  RequireOpen("insert a row");
  EndPendingEdit();
  buffer_ = FieldRow{};
  state_ = CursorState::Insert;
  modified_ = false;
  Notify(CursorChange::RowChanged);
}

void FieldCursor::Edit() {
  RequireOpen("edit a row");
  // Copying the row again would lose changes already in the buffer.
  if (state_ != CursorState::Browse) return;
  const FieldRow* row = CurrentRow();
  if (row == nullptr) {
    throw StoreError(std::string("Cannot edit a row: the table ") + kFieldTableName +
                     " has no current row");
  }
  buffer_ = *row;
  state_ = CursorState::Edit;
  modified_ = false;
  Notify(CursorChange::RowChanged);
}

std::size_t FieldCursor::SortedPosition(const FieldRow& row) const {
  const auto position = std::upper_bound(
      rows_.begin(), rows_.end(), row,
      [this](const FieldRow& a, const FieldRow& b) { return ComesBefore(order_, a, b); });
  return static_cast<std::size_t>(position - rows_.begin());
}

void FieldCursor::PlaceStoredRow(FieldRow row) {
  // An edited row is taken out first, as a new name can change its place: with A, B, C in name
  // order, renaming A to D erases index 0 and inserts at 2.
  if (state_ == CursorState::Edit && current_ < rows_.size()) {
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(current_));
  }
  const std::size_t position = SortedPosition(row);
  rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(position), std::move(row));
  current_ = position;
  atEnd_ = false;
}

void FieldCursor::Post() {
  RequireOpen("store a row");
  if (state_ == CursorState::Browse) return;
  if (beforePost_) {
    beforePost_(*this);
    if (state_ == CursorState::Browse) return;  // the handler dropped the change
  }
  // Copied after the handler has run, so that what it wrote into the buffer is stored too.
  FieldRow row = buffer_;
  const bool inserted = state_ == CursorState::Insert;
  // The database comes first: if it throws, the state, the buffer and rows_ are unchanged and the
  // edit can be posted again or cancelled.
  if (inserted) {
    row.lbNr = database_.InsertRow(row);
  } else if (modified_) {
    database_.UpdateRow(row);
  }
  // Has to run while state_ still says Edit, or the old copy of the row would stay in rows_ beside
  // the new one.
  PlaceStoredRow(std::move(row));
  state_ = CursorState::Browse;
  modified_ = false;
  Notify(inserted ? CursorChange::Reset : CursorChange::RowChanged);
}

void FieldCursor::Cancel() {
  RequireOpen("cancel an edit");
  if (state_ == CursorState::Browse) return;
  state_ = CursorState::Browse;
  modified_ = false;
  buffer_ = FieldRow{};
  Notify(CursorChange::RowChanged);
}

void FieldCursor::Delete() {
  RequireOpen("delete a row");
  if (state_ == CursorState::Insert) {
    Cancel();
    return;
  }
  // Back to Browse first, so that CurrentRow gives the stored row and not the buffer.
  state_ = CursorState::Browse;
  modified_ = false;
  const FieldRow* row = CurrentRow();
  if (row == nullptr) {
    throw StoreError(std::string("Cannot delete a row: the table ") + kFieldTableName +
                     " has no current row");
  }
  // row points into rows_, so its number is used before the erase; a store error leaves the list
  // whole.
  database_.DeleteRow(row->lbNr);
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(current_));
  if (rows_.empty()) {
    current_ = 0;
    atEnd_ = true;
  } else {
    // The following row moves up to this index; after deleting the last of 3 rows, min(2, 1) = 1
    // picks the one before.
    current_ = std::min(current_, rows_.size() - 1);
    atEnd_ = false;
  }
  Notify(CursorChange::Reset);
}

// The pointer leads into rows_ or buffer_, so it lasts only until the cursor next changes. Null
// means an empty table with no edit under way.
const FieldRow* FieldCursor::CurrentRow() const {
  if (state_ != CursorState::Browse) return &buffer_;
  if (rows_.empty()) return nullptr;
  return &rows_[current_];
}

// A row being inserted has no index and is not returned here; at() throws for an index past the
// end.
const FieldRow& FieldCursor::RowAt(std::size_t index) const {
  if (state_ == CursorState::Edit && index == current_) return buffer_;
  return rows_.at(index);
}

std::string FieldCursor::ReadText(Column column) const {
  RequireOpen("read a column");
  const FieldRow* row = CurrentRow();
  if (row == nullptr) return {};
  switch (column) {
    case Column::LbNr:
      return std::to_string(row->lbNr);
    case Column::FeltOK:
      return row->Ok() ? "True" : "False";
    case Column::FeltNavn:
      return row->feltNavn;
    case Column::FeltInfo:
      return row->feltInfo;
    case Column::FeltData:
      return row->feltData;
  }
  return {};
}

bool FieldCursor::ReadOK() const {
  RequireOpen("read a column");
  const FieldRow* row = CurrentRow();
  return row != nullptr && row->Ok();
}

void FieldCursor::WriteText(Column column, std::string_view utf8) {
  WriteAnsi(column, Utf8ToAnsi(utf8));
}

void FieldCursor::WriteAnsi(Column column, std::string_view ansi) {
  RequireEditing("write a column");
  switch (column) {
    case Column::FeltNavn:
      buffer_.feltNavn = Cut(ansi, kFeltNavnWidth);
      break;
    case Column::FeltInfo:
      buffer_.feltInfo = Cut(ansi, kFeltInfoWidth);
      break;
    case Column::FeltData:
      buffer_.feltData = Cut(ansi, kFeltDataWidth);
      break;
    // The throw comes before modified_ is set, so a refused write leaves the buffer and its state
    // as they were.
    case Column::FeltOK:
    case Column::LbNr:
      throw StoreError("Cannot write a text to a column that holds no text");
  }
  modified_ = true;
  Notify(CursorChange::RowChanged);
}

void FieldCursor::WriteOK(bool ok) {
  RequireEditing("write a column");
  buffer_.feltOK = ok;
  modified_ = true;
  Notify(CursorChange::RowChanged);
}

}  // namespace pelrax
