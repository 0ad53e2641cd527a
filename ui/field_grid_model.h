// The field grid's model: a thin adapter over the display cursor. It shows
// the cursor's rows in LbNr order and writes edits of FeltData into the
// cursor's pending row; the cursor stores it when the row is left.
#pragma once

#include <QAbstractTableModel>
#include <QFont>

#include "store/field_cursor.h"
#include "ui/cell_colors.h"

namespace pelrax {

class FieldGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  FieldGridModel(FieldCursor& cursor, QFont gridFont, QFont titleFont, QObject* parent = nullptr);
  ~FieldGridModel() override;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // Puts the row into edit and writes the text into its FeltData.
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  // Drops the pending edit of the current row (Escape in the editor).
  void revert() override;

  // Whether the row is that of the setup file's password, which the grid
  // never shows in the clear.
  bool IsSecretRow(int row) const;
  // Whether the display cursor has a pending edit of the row.
  bool IsEditingRow(int row) const;
  int CursorRow() const;

 signals:
  // The display cursor's current row moved, or its rows were read anew.
  void cursorMoved(int row);
  // A store operation that the grid asked for failed; the window shows it.
  void storeFailed(const QString& message);

 private:
  void OnCursorChange(CursorChange change);
  void EmitRowChanged(int row);

  FieldCursor& cursor_;
  QFont gridFont_;
  QFont titleFont_;
};

}  // namespace pelrax
