#include "ui/history_dialog.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <algorithm>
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
// Room around an entry's text.
constexpr int kEntryMargin = 4;
// The item's role that holds its bytes file.
constexpr int kGenerationFileRole = Qt::UserRole + 1;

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
  // Each entry as high as its lines: the style's own measure of a text of
  // many lines leaves the last one out on some platforms.
  const QFontMetrics metrics(list_->font());
  for (int row = 0; row < entries_->rowCount(); ++row) {
    QStandardItem* item = entries_->item(row);
    const QStringList lines = item->text().split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    item->setData(QSize(width + 2 * kEntryMargin,
                        static_cast<int>(lines.size()) * metrics.lineSpacing() + 2 * kEntryMargin),
                  Qt::SizeHintRole);
  }
  list_->setObjectName(QStringLiteral("historyList"));
  list_->setAccessibleName(QString::fromUtf8(kHistoryDialogCaption));
  list_->setModel(entries_);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setAlternatingRowColors(true);
  list_->setUniformItemSizes(false);
  // The entries' lines break where their text does, and the list scrolls
  // sideways for a longer one, never cut short.
  list_->setWordWrap(false);
  list_->setTextElideMode(Qt::ElideNone);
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
