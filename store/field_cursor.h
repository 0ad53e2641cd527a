// A cursor on the field table: its own order, current row, state and view of
// the rows. A change stored through one cursor shows in another only after
// that other cursor is refreshed.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "store/field_database.h"
#include "store/field_row.h"

namespace pelrax {

enum class CursorOrder { LbNr, FeltNavn };
enum class CursorState { Browse, Edit, Insert };

// What changed in a cursor's view, for a grid that shows it.
enum class CursorChange { Reset, RowChanged, CurrentMoved };

class FieldCursor {
 public:
  // Runs before a row is stored; may Cancel() the cursor to drop the change,
  // after which the post completes without storing anything.
  using BeforePostHandler = std::function<void(FieldCursor&)>;
  using ChangeListener = std::function<void(CursorChange)>;

  FieldCursor(FieldDatabase& database, CursorOrder order) : database_(database), order_(order) {}
  FieldCursor(const FieldCursor&) = delete;
  FieldCursor& operator=(const FieldCursor&) = delete;

  void Open();
  void Close();
  bool IsOpen() const { return open_; }

  // Ends a pending edit (stored if changed, else dropped), then reads the rows
  // again. The current row stays the same row where it still exists.
  void Refresh();
  void First();
  void Next();
  bool AtEnd() const;

  // Finds the row whose whole FeltNavn equals key, letter case ignored. A
  // failed find leaves the current row where it was.
  bool FindKey(std::string_view ansiKey);

  void Insert();
  void Edit();
  void Post();
  void Cancel();
  void Delete();
  CursorState State() const { return state_; }
  // Whether the pending edit or insert changed a column.
  bool Modified() const { return modified_; }

  std::string ReadText(Column column) const;
  bool ReadOK() const;
  // Narrows the UTF-8 text to Windows-1252 and cuts it to the column's width.
  void WriteText(Column column, std::string_view utf8);
  // Takes Windows-1252 text as it is, cut to the column's width.
  void WriteAnsi(Column column, std::string_view ansi);
  void WriteOK(bool ok);

  // Random access to the view, for a grid: the pending edit shows on its row.
  std::size_t RowCount() const { return rows_.size(); }
  const FieldRow& RowAt(std::size_t index) const;
  // The index of the current row in the view; meaningless on an empty view.
  std::size_t CurrentIndex() const { return current_; }
  // Makes the row at index current, ending a pending edit first.
  void MoveTo(std::size_t index);

  void SetBeforePost(BeforePostHandler handler) { beforePost_ = std::move(handler); }
  void SetChangeListener(ChangeListener listener) { listener_ = std::move(listener); }

 private:
  void RequireOpen(std::string_view operation) const;
  void RequireEditing(std::string_view operation) const;
  void EndPendingEdit();
  void LoadRows();
  std::size_t SortedPosition(const FieldRow& row) const;
  void PlaceStoredRow(FieldRow row);
  const FieldRow* CurrentRow() const;
  void Notify(CursorChange change) const;

  FieldDatabase& database_;
  CursorOrder order_;
  bool open_ = false;
  std::vector<FieldRow> rows_;
  std::size_t current_ = 0;
  bool atEnd_ = true;
  CursorState state_ = CursorState::Browse;
  FieldRow buffer_;  // the row being edited or inserted
  bool modified_ = false;
  BeforePostHandler beforePost_;
  ChangeListener listener_;
};

// Letter case ignored for A to Z only; every key in use is plain ASCII.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
int CompareIgnoringCase(std::string_view a, std::string_view b);

}  // namespace pelrax
