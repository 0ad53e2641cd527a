// The editor of the value column: at most 250 characters, a password-echo
// editor for the password row, every keystroke written into the grid
// model's pending value as a data-aware grid does, and Enter acting as Tab.
#pragma once

#include <QStyledItemDelegate>

namespace pelrax {

class FieldValueDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;

 protected:
  // The current cell gets no colour of its own; the indicator marks its row.
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
  bool eventFilter(QObject* object, QEvent* event) override;
};

}  // namespace pelrax
