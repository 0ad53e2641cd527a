/*
 * Builds a fixed-width window with a button bar above a field grid, and runs the load and save
 * commands against the field store behind that grid. The first show opens the store and fills the
 * grid. Both commands go through RunCommand, which hands them the grid's pending edit and current
 * row in a GridState and afterwards reloads the grid from the store. Errors met while opening,
 * reloading or storing an edit are queued until control is back in the event loop, whereas a
 * failed command reports its error directly, after the reload.
 */
#include "ui/mast_form.h"

#include <QGroupBox>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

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

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Both builders must run before the addWidget calls, since they create the widgets that the
  // layout takes.
  BuildButtonBar();
  BuildGrid();
  layout->addWidget(GroupBox1);
  layout->addWidget(wwDBGrid1, 1);
}

// Both objects are children of the window, and QWidget's destructor would delete them only after
// the members, store_ included, are gone.
TMastForm::~TMastForm() {
  // The grid and its model use the store: they go before it.
  delete wwDBGrid1;
  delete gridModel_;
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
    // A click leaves the keyboard focus in the grid, so pressing a button does not by itself end
    // an edit in progress.
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(QRect(QPoint(left, kButtonTop), kButtonSize));
    return button;
  };
  // The bar has no layout, so these left edges place the buttons: 4 + 125 ends at 129 and the next
  // starts at 167, a gap of 38, as between 292 and 330.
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
  gridModel_ = new FieldGridModel(store_, GridFont(), TitleFont(), this);
  gridModel_->setObjectName(QStringLiteral("DSPELRAX_JSON"));
  // The view does not take ownership of a delegate, so the grid is made its parent to free it.
  wwDBGrid1->setItemDelegateForColumn(static_cast<int>(GridColumn::FeltData),
                                      new FieldValueDelegate(wwDBGrid1));
  // This must precede the connect to selectionModel() below, because setting the model also
  // installs the selection model.
  wwDBGrid1->setModel(gridModel_);
  wwDBGrid1->SetColumnWidthsInCharacters(
      {kFeltNavnCharacters, kFeltOKCharacters, kFeltInfoCharacters, kFeltDataCharacters});

  connect(gridModel_, &FieldGridModel::storeFailed, this, &TMastForm::ShowErrorLater);
  // Leaving a row stores its pending value.
  connect(wwDBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, gridModel_,
          &FieldGridModel::submit);
}

void TMastForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Spontaneous shows come from the window system, for example on restoring a minimized window;
  // they must not centre the window or open the store again.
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
    return;
  }
  ShowTableAsStored(std::nullopt, 0);
}

void TMastForm::SpeedButton1Click() {
  close();
}

void TMastForm::SpeedButton4Click() {
  RunCommand([this](GridState& grid) { return RunLoadCommand(store_, dialogs_, grid); });
}

void TMastForm::SpeedButton2Click() {
  RunCommand([this](GridState& grid) { return RunSaveCommand(store_, dialogs_, grid); });
}

// A command that returns false leaves the grid untouched, pending edit included. An exception
// counts as having gone ahead, because the store may have changed before the failure.
void TMastForm::RunCommand(const std::function<bool(GridState&)>& command) {
  // This is -1 when no cell is current; ShowTableAsStored clamps it into range.
  const int rowBefore = wwDBGrid1->currentIndex().row();
  GridState grid;
  grid.pendingEdit = gridModel_->PendingEdit();
  grid.currentRow = gridModel_->NumberOfRow(rowBefore);
  bool wentAhead = false;
  std::optional<std::string> error;
  try {
    wentAhead = command(grid);
  } catch (const std::exception& raised) {
    wentAhead = true;
    error = raised.what();
  }
  if (wentAhead) ShowTableAsStored(grid.currentRow, rowBefore);
  if (error) ShowErrorBox(this, *error);
}

void TMastForm::ShowTableAsStored(std::optional<std::int64_t> currentRow, int fallbackRow) {
  try {
    gridModel_->Reload();
  } catch (const std::exception& error) {
    // The method carries on after a failed reload, with whatever rows the model then reports.
    ShowErrorLater(QString::fromStdString(error.what()));
  }
  const int rows = gridModel_->rowCount();
  // Without rows the clamp below would get an upper bound of -1, under its lower bound, which is
  // undefined.
  if (rows == 0) return;
  int row = currentRow ? gridModel_->RowOfNumber(*currentRow) : -1;
  // Used when no row is named or the named one is not found: with 5 rows, a fallback of 7 gives
  // row 4 and -1 gives row 0.
  if (row < 0) row = std::clamp(fallbackRow, 0, rows - 1);
  wwDBGrid1->MoveToRow(row);
}

void TMastForm::ShowErrorText(const QString& message) {
  ShowErrorBox(this, message.toStdString());
}

void TMastForm::ShowErrorLater(const QString& message) {
  // The lambda holds its own copy of the message, and with the window as context a queued call is
  // dropped if the window is destroyed first.
  QMetaObject::invokeMethod(
      this, [this, message] { ShowErrorText(message); }, Qt::QueuedConnection);
}

}  // namespace pelrax
