#include "ui/field_value_delegate.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "store/field_row.h"
#include "ui/field_grid_model.h"

namespace pelrax {

QWidget* FieldValueDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                          const QModelIndex& index) const {
  auto* editor = new QLineEdit(parent);
  editor->setObjectName(QStringLiteral("valueEditor"));
  editor->setFrame(false);
  editor->setMaxLength(static_cast<int>(kValueWidth));
  const auto* model = qobject_cast<const FieldGridModel*>(index.model());
  if (model != nullptr && model->IsSecretRow(index.row())) {
    editor->setEchoMode(QLineEdit::Password);
  }
  // Typing puts the row into edit at once, so a command that stores the
  // pending row takes the text as it stands.
  connect(editor, &QLineEdit::textEdited, this,
          [this, editor] { emit const_cast<FieldValueDelegate*>(this)->commitData(editor); });
  return editor;
}

void FieldValueDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* lineEdit = qobject_cast<QLineEdit*>(editor);
  if (lineEdit == nullptr) return;
  const QString text = index.data(Qt::EditRole).toString();
  // Rewriting the same text would move the caret to the end while typing.
  if (lineEdit->text() != text) lineEdit->setText(text);
}

void FieldValueDelegate::initStyleOption(QStyleOptionViewItem* option,
                                         const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  option->state &= ~QStyle::State_HasFocus;
}

bool FieldValueDelegate::eventFilter(QObject* object, QEvent* event) {
  auto* editor = qobject_cast<QWidget*>(object);
  if (editor != nullptr && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      emit commitData(editor);
      emit closeEditor(editor, QAbstractItemDelegate::EditNextItem);
      return true;
    }
  }
  return QStyledItemDelegate::eventFilter(object, event);
}

}  // namespace pelrax
