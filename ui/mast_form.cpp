#include "ui/mast_form.h"

#include <QGroupBox>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "commands/commands.h"
#include "ui/application_setup.h"
#include "ui/field_grid_model.h"
#include "ui/field_grid_view.h"
#include "ui/field_value_delegate.h"

namespace pelrax {
namespace {

constexpr int kButtonBarHeight = 43;
constexpr int kButtonTop = 4;
constexpr QSize kButtonSize{125, 35};
constexpr QSize kButtonPictureSize{16, 16};

// Widths of the grid's columns in characters of its font.
constexpr int kFeltNavnCharacters = 20;
constexpr int kFeltOKCharacters = 3;
constexpr int kFeltInfoCharacters = 30;
constexpr int kFeltDataCharacters = 65;

}  // namespace

TMastForm::TMastForm(std::filesystem::path programFolder, QWidget* parent)
    : QWidget(parent), programFolder_(std::move(programFolder)), dialogs_(this) {
  setObjectName(QStringLiteral("MastForm"));
  setWindowTitle(QString::fromUtf8(kMastFormCaption));
  setFont(WindowFont());
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  setAutoFillBackground(true);
  // The width is fixed; the height may grow, never shrink below the start.
  setMinimumSize(kClientWidth, kClientHeight);
  setMaximumWidth(kClientWidth);
  resize(kClientWidth, kClientHeight);

  store_.TPELRAX_JSON.SetBeforePost(
      [this](FieldCursor& cursor) { TPELRAX_JSONBeforePost(cursor); });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  BuildButtonBar();
  BuildGrid();
  layout->addWidget(GroupBox1);
  layout->addWidget(wwDBGrid1, 1);
}

TMastForm::~TMastForm() {
  // The grid's model listens to the display cursor: it goes before the store.
  delete wwDBGrid1;
  delete gridModel_;
  store_.TPELRAX_JSON.SetBeforePost({});
}

void TMastForm::BuildButtonBar() {
  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setFixedHeight(kButtonBarHeight);

  const auto makeButton = [this](const char* name, const char* caption, int left,
                                 QStyle::StandardPixmap picture) {
    auto* button = new QToolButton(GroupBox1);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(QString::fromUtf8(caption));
    button->setIcon(style()->standardIcon(picture));
    button->setIconSize(kButtonPictureSize);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(QRect(QPoint(left, kButtonTop), kButtonSize));
    return button;
  };
  SpeedButton1 = makeButton("SpeedButton1", "Afslut", 4, QStyle::SP_DialogCloseButton);
  SpeedButton4 = makeButton("SpeedButton4", "Indlæs JSON fil", 167, QStyle::SP_DialogOpenButton);
  SpeedButton2 = makeButton("SpeedButton2", "Gem JSON fil", 330, QStyle::SP_DialogSaveButton);
  connect(SpeedButton1, &QToolButton::clicked, this, &TMastForm::SpeedButton1Click);
  connect(SpeedButton4, &QToolButton::clicked, this, &TMastForm::SpeedButton4Click);
  connect(SpeedButton2, &QToolButton::clicked, this, &TMastForm::SpeedButton2Click);
}

void TMastForm::BuildGrid() {
  wwDBGrid1 = new FieldGridView(this);
  wwDBGrid1->setObjectName(QStringLiteral("wwDBGrid1"));
  wwDBGrid1->setFont(GridFont());
  gridModel_ = new FieldGridModel(store_.TPELRAX_JSON, GridFont(), TitleFont(), this);
  gridModel_->setObjectName(QStringLiteral("DSPELRAX_JSON"));
  wwDBGrid1->setItemDelegateForColumn(static_cast<int>(GridColumn::FeltData),
                                      new FieldValueDelegate(wwDBGrid1));
  wwDBGrid1->setModel(gridModel_);
  wwDBGrid1->SetColumnWidthsInCharacters(
      {kFeltNavnCharacters, kFeltOKCharacters, kFeltInfoCharacters, kFeltDataCharacters});

  connect(gridModel_, &FieldGridModel::cursorMoved, this, &TMastForm::FollowCursor);
  connect(gridModel_, &FieldGridModel::storeFailed, this, &TMastForm::ShowErrorLater);
  connect(wwDBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            if (!followingCursor_ && current.isValid()) MoveCursorTo(current.row());
          });
}

void TMastForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shown_ || event->spontaneous()) return;
  shown_ = true;
  if (QScreen* screen = this->screen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
  // The new window takes the keyboard, as on Windows, also where no window
  // manager hands it over.
  activateWindow();
  FormShow();
}

void TMastForm::FormShow() {
  try {
    OpenFieldStore(store_, programFolder_);
  } catch (const std::exception& error) {
    // Shown once the window is up; the window opens with an empty grid.
    ShowErrorLater(QString::fromStdString(error.what()));
  }
}

void TMastForm::TPELRAX_JSONBeforePost(FieldCursor& cursor) {
  if (cursor.ReadText(Column::FeltNavn).find("notat") != std::string::npos) cursor.Cancel();
}

void TMastForm::SpeedButton1Click() {
  close();
}

void TMastForm::SpeedButton4Click() {
  try {
    RunLoadCommand(store_, dialogs_);
  } catch (const std::exception& error) {
    ShowError(error);
  }
}

void TMastForm::SpeedButton2Click() {
  try {
    RunSaveCommand(store_, dialogs_);
  } catch (const std::exception& error) {
    ShowError(error);
  }
}

void TMastForm::ShowError(const std::exception& error) {
  ShowErrorBox(this, error);
}

void TMastForm::ShowErrorText(const QString& message) {
  ShowErrorBox(this, message.toStdString());
}

void TMastForm::ShowErrorLater(const QString& message) {
  QMetaObject::invokeMethod(
      this, [this, message] { ShowErrorText(message); }, Qt::QueuedConnection);
}

void TMastForm::FollowCursor(int row) {
  followingCursor_ = true;
  wwDBGrid1->MoveToRow(row);
  followingCursor_ = false;
}

void TMastForm::MoveCursorTo(int row) {
  try {
    store_.TPELRAX_JSON.MoveTo(static_cast<std::size_t>(row));
  } catch (const std::exception& error) {
    ShowErrorLater(QString::fromStdString(error.what()));
    FollowCursor(gridModel_->CursorRow());
  }
}

}  // namespace pelrax
