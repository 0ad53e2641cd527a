// The field grid's model: a snapshot of the table's rows in LbNr order. An
// edit of a value is kept here until the row is left (submit) or a command
// takes it, then stored; Escape (revert) drops it. After a command the
// window has the rows read again.
#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "commands/typed_keys.h"
#include "setupfile/setup_file_snapshot.h"
#include "store/field_database.h"
#include "store/field_row.h"
#include "ui/cell_look.h"
#include "ui/grid_column.h"

namespace pelrax {

class FieldGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // The vertical header's role that tells whether the row's value differs
  // from the setup file's (a bool), for the mark in the indicator column.
  static constexpr int kDiffersFromFileRole = Qt::UserRole + 1;

  FieldGridModel(FieldDatabase& database, QFont gridFont, QFont titleFont,
                 QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // Keeps the text as the row's pending value; a pending value of another
  // row is stored first.
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  // Stores the pending value, if any (the row is left), and shows the table
  // as stored. A store failure is reported through storeFailed; a damaged
  // table is replaced first (StoreGridEditOrMend), and the grid then shows
  // the new, empty one.
  bool submit() override;
  // Drops the pending value (Escape in the editor): the row shows its stored value.
  void revert() override;
  // Stores edits, rows with new values (an earlier setup's), each as a value
  // typed and left is stored: in the table, its key typed, its row showing
  // the value and the mark of one that differs from the file. A pending value
  // is stored first. Stops at the first failure, which storeFailed reports.
  void StoreEdits(const std::vector<FieldRow>& edits);

  // Reads every row again, as the table now holds them, and drops a pending
  // value; the views start afresh. An empty grid while the table is closed.
  // Raises the store's error.
  void Reload();

  // The row being edited as the grid shows it, the typed value in it; none
  // when no value is pending.
  std::optional<FieldRow> PendingEdit() const;

  // Why the row is marked, in Danish; empty when its value is the file's, for
  // a note row, and when the file is not known.
  QString FileDifference(int row) const;

  // Whether the row is that of a secret key, which the grid never shows in
  // the clear.
  bool IsSecretRow(int row) const;
  // The grid row of the table row with sequence, or -1.
  int RowOfSequence(std::int64_t sequence) const;
  // The LbNr of the grid row, if there is such a row.
  std::optional<std::int64_t> SequenceOfRow(int row) const;

  // What the setup file held when the window last read or wrote it, for the
  // reasons of values that the reading changed and the marks of the rows
  // whose values differ from the file's; none where it is not known. The
  // window owns it and keeps it until the next call.
  void SetSetupFile(const SetupFileSnapshot* file);

  // The keys whose values were typed and stored since the last load: the
  // window hands them to a command and takes back what it leaves.
  const TypedKeys& Typed() const { return typedKeys_; }
  void SetTyped(TypedKeys typed) {
    typedKeys_ = std::move(typed);
    ForgetReasons();
  }

 signals:
  // A store operation that the grid asked for failed; the window shows the
  // message in the error box.
  void storeFailed(const QString& message);

 private:
  const FieldRow* RowAt(int row) const;
  // Why the row's stored value is red, when it is; for the screen reader too.
  QVariant Reason(int rowNumber) const;
  // The reasons go with the rows, the file or the typed keys they came from.
  void ForgetReasons();
  // What the pointer resting on a key or value shows: the row's info text
  // above the reason.
  QVariant Guidance(int rowNumber) const;
  void EmitRowChanged(int row);
  void ReportFailure(const std::exception& error);
  // Stores one edited row as the grid's edit path does; false where the
  // store failed, which storeFailed reports.
  bool StoreEdit(const FieldRow& edited);
  // After an edit is stored: the same rows with the values as stored.
  void RefreshValues();

  FieldDatabase& database_;
  QFont gridFont_;
  QFont titleFont_;
  std::vector<FieldRow> rows_;
  const SetupFileSnapshot* setupFile_ = nullptr;
  TypedKeys typedKeys_;
  // Each row's reason once it is asked for; none until then.
  mutable std::vector<std::optional<QString>> reasons_;
  int pendingRow_ = -1;
  std::string pendingValue_;  // Windows-1252, cut to the value's width
};

}  // namespace pelrax
