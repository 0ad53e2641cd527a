#include "ui/history_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <string>

#include "history/setup_differences.h"
#include "text/danish_texts.h"
#include "text/fill_in.h"
#include "ui/application_setup.h"

namespace pelrax {
namespace {

// The dialog at 100 %: room for an entry's first line and its changes
// beside the window, which it stands over.
constexpr QSize kDialogSize{780, 520};
// An entry's changes stand in from its first line.
constexpr const char* kChangeIndent = "    ";
// The chosen entry's background where the style takes it from the palette.
QColor SelectionColour() {
  return QColor(0xcc, 0xe8, 0xff);
}
// Room around an entry's text.
constexpr int kEntryMargin = 4;
// The item's role that holds its bytes file.
constexpr int kGenerationFileRole = Qt::UserRole + 1;

// Draws an entry's lines top down as its text breaks them, and makes the
// entry as high as they are: the styles' own drawing of an item of many
// lines differs (the Windows program's spaced the lines apart and cut the
// first one off).
class EntryDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    background.text.clear();
    const QWidget* view = background.widget;
    QStyle* style = view != nullptr ? view->style() : QApplication::style();
    // The row's background, selection and focus as the style draws them.
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, view);
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    painter->save();
    painter->setFont(background.font);
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(TextArea(option.rect), Qt::AlignLeft | Qt::AlignTop,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QFontMetrics metrics(option.font);
    const QRect text = metrics.boundingRect(QRect(0, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                                            index.data(Qt::DisplayRole).toString());
    return text.size() + QSize(2 * kEntryMargin, 2 * kEntryMargin);
  }

 private:
  static QRect TextArea(const QRect& rect) {
    return rect.adjusted(kEntryMargin, kEntryMargin, -kEntryMargin, -kEntryMargin);
  }
};

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString PathText(const std::filesystem::path& path) {
  return QString::fromStdWString(path.wstring());
}

}  // namespace

QString HistoryEntryText(const HistoryEntry& entry) {
  const GenerationInfo& info = entry.generation.info;
  std::string text = FillIn(kHistoryEntryText, {std::to_string(entry.number), info.time, info.user,
                                                info.machine, info.program});
  if (!entry.readable) {
    text += std::string("\n") + kChangeIndent + kGenerationUnreadableText;
  } else if (entry.changes.empty()) {
    text += std::string("\n") + kChangeIndent + kHistoryNoChangesText;
  } else {
    text += std::string("\n") + kChangeIndent + kHistoryChangesHeading;
    for (const SetupDifference& change : entry.changes) {
      text += std::string("\n") + kChangeIndent + kChangeIndent + DifferenceText(change);
    }
  }
  return FromUtf8(text);
}

HistoryDialog::HistoryDialog(const std::filesystem::path& setupFile, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("historyDialog"));
  setWindowTitle(QString::fromUtf8(kHistoryDialogCaption));
  // The grid's regular face, drawn from its outlines as the window's texts are.
  setFont(TitleFont());
  resize(kDialogSize);

  auto* layout = new QVBoxLayout(this);
  auto* intro =
      new QLabel(FromUtf8(FillIn(kHistoryIntroText, {kTakeInButtonText, kSaveButtonText})), this);
  intro->setObjectName(QStringLiteral("historyIntro"));
  intro->setWordWrap(true);
  layout->addWidget(intro);

  auto* buttons = new QDialogButtonBox(this);
  takeInButton_ =
      buttons->addButton(QString::fromUtf8(kTakeInButtonText), QDialogButtonBox::AcceptRole);
  takeInButton_->setObjectName(QStringLiteral("takeInButton"));
  QPushButton* closeButton =
      buttons->addButton(QString::fromUtf8(kCloseButtonText), QDialogButtonBox::RejectRole);
  closeButton->setObjectName(QStringLiteral("closeButton"));
  connect(takeInButton_, &QPushButton::clicked, this, &HistoryDialog::TakeInCurrent);
  connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

  const std::vector<HistoryEntry> history = HistoryOf(setupFile);
  if (history.empty()) {
    auto* none = new QLabel(FromUtf8(FillIn(kNoHistoryText, {kSaveButtonText})), this);
    none->setObjectName(QStringLiteral("noHistoryLine"));
    none->setWordWrap(true);
    none->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(none, 1);
    takeInButton_->setEnabled(false);
    closeButton->setDefault(true);
    closeButton->setFocus();
  } else {
    BuildList(history);
    layout->addWidget(list_, 1);
    takeInButton_->setDefault(true);
    list_->setFocus();
  }
  layout->addWidget(buttons);
}

void HistoryDialog::BuildList(const std::vector<HistoryEntry>& entries) {
  entries_ = new QStandardItemModel(this);
  for (const HistoryEntry& entry : entries) {
    const QString text = HistoryEntryText(entry);
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    // A screen reader reads the whole entry, its changes too, as its name
    // and as its description.
    item->setData(text, Qt::AccessibleTextRole);
    item->setData(text, Qt::AccessibleDescriptionRole);
    item->setData(PathText(entry.generation.file), kGenerationFileRole);
    entries_->appendRow(item);
  }
  list_ = new QListView(this);
  list_->setItemDelegate(new EntryDelegate(list_));
  list_->setObjectName(QStringLiteral("historyList"));
  list_->setAccessibleName(QString::fromUtf8(kHistoryDialogCaption));
  list_->setModel(entries_);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setAlternatingRowColors(true);
  // A light selection with the text's own colour, as the Windows style draws
  // it, on every style: the delegate draws the text in one colour.
  QPalette colours = list_->palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    colours.setColor(group, QPalette::Highlight, SelectionColour());
    colours.setColor(group, QPalette::HighlightedText, colours.color(group, QPalette::Text));
  }
  list_->setPalette(colours);
  list_->setUniformItemSizes(false);
  list_->setSpacing(2);
  list_->setCurrentIndex(entries_->index(0, 0));
  connect(list_, &QListView::doubleClicked, this, &HistoryDialog::TakeInCurrent);
}

void HistoryDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The dialog takes the keyboard, as on Windows, also where no window
  // manager hands it over.
  activateWindow();
}

void HistoryDialog::TakeInCurrent() {
  if (list_ == nullptr || !list_->currentIndex().isValid()) return;
  const QString file = list_->currentIndex().data(kGenerationFileRole).toString();
  chosen_ = std::filesystem::path(file.toStdWString());
  accept();
}

}  // namespace pelrax
