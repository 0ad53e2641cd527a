#include "ui/main_window.h"

#include <QGroupBox>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "commands/commands.h"
#include "commands/generation_values.h"
#include "commands/grid_edit.h"
#include "commands/table_mending.h"
#include "setupfile/setup_file.h"
#include "text/danish_texts.h"
#include "text/fill_in.h"
#include "ui/application_setup.h"
#include "ui/field_grid_model.h"
#include "ui/field_grid_view.h"
#include "ui/field_value_delegate.h"
#include "ui/history_dialog.h"
#include "ui/window_size.h"

namespace pelrax {
namespace {

constexpr QSize kButtonSize{kButtonWidth, kButtonHeight};
constexpr QSize kButtonPictureSize{16, 16};

// Widths of the grid's columns in characters of its font.
constexpr int kKeyCharacters = 20;
constexpr int kValidCharacters = 3;
constexpr int kInfoCharacters = 30;
constexpr int kValueCharacters = 65;

// The dialogs while a command runs: before a notice, the grid is brought to
// the table as it now stands, so that the message ("se markering") speaks of
// what the user sees behind it.
class CommandDialogs final : public UserDialogs {
 public:
  CommandDialogs(UserDialogs& dialogs, std::function<void()> showTable)
      : dialogs_(dialogs), showTable_(std::move(showTable)) {}

  bool Confirm(std::string_view utf8Question, std::string_view utf8Details = {}) override {
    return dialogs_.Confirm(utf8Question, utf8Details);
  }
  bool ConfirmWithNoAsDefault(std::string_view utf8Question,
                              std::string_view utf8Details = {}) override {
    return dialogs_.ConfirmWithNoAsDefault(utf8Question, utf8Details);
  }
  void Notify(std::string_view utf8Text) override {
    showTable_();
    dialogs_.Notify(utf8Text);
  }
  void ShowError(std::string_view utf8Message) override { dialogs_.ShowError(utf8Message); }

 private:
  UserDialogs& dialogs_;
  std::function<void()> showTable_;
};

}  // namespace

int FittedMinimumHeight(int workAreaHeight, int frameHeight) {
  constexpr int kLeast = kButtonBarHeight + kLeastGridHeight;
  return std::clamp(workAreaHeight - frameHeight, kLeast, kClientHeight);
}

MainWindow::MainWindow(std::filesystem::path programFolder, UserDialogs* dialogs, QWidget* parent)
    : QWidget(parent),
      programFolder_(std::move(programFolder)),
      messageBoxes_(this),
      dialogs_(dialogs != nullptr ? *dialogs : messageBoxes_) {
  setObjectName(QStringLiteral("mainWindow"));
  setWindowTitle(QString::fromUtf8(kMainWindowCaption));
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
  BuildButtonBar();
  BuildGrid();
  layout->addWidget(buttonBar_);
  layout->addWidget(fieldGrid_, 1);
}

MainWindow::~MainWindow() {
  // The grid and its model use the database: they go before it.
  delete fieldGrid_;
  delete gridModel_;
}

void MainWindow::BuildButtonBar() {
  buttonBar_ = new QGroupBox(this);
  buttonBar_->setObjectName(QStringLiteral("buttonBar"));
  buttonBar_->setFixedHeight(kButtonBarHeight);

  const auto makeButton = [this](const char* name, const char* caption, int left,
                                 QStyle::StandardPixmap picture) {
    auto* button = new QToolButton(buttonBar_);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(QString::fromUtf8(caption));
    button->setAccessibleName(button->text());
    button->setIcon(style()->standardIcon(picture));
    button->setIconSize(kButtonPictureSize);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(QRect(QPoint(left, kButtonTop), kButtonSize));
    return button;
  };
  exitButton_ =
      makeButton("exitButton", kExitButtonText, kExitButtonLeft, QStyle::SP_DialogCloseButton);
  loadButton_ =
      makeButton("loadButton", kLoadButtonText, kLoadButtonLeft, QStyle::SP_DialogOpenButton);
  saveButton_ =
      makeButton("saveButton", kSaveButtonText, kSaveButtonLeft, QStyle::SP_DialogSaveButton);
  historyButton_ = makeButton("historyButton", kHistoryButtonText, kHistoryButtonLeft,
                              QStyle::SP_FileDialogDetailedView);
  connect(exitButton_, &QToolButton::clicked, this, &MainWindow::ExitClicked);
  connect(loadButton_, &QToolButton::clicked, this, &MainWindow::LoadClicked);
  connect(saveButton_, &QToolButton::clicked, this, &MainWindow::SaveClicked);
  connect(historyButton_, &QToolButton::clicked, this, &MainWindow::HistoryClicked);
}

void MainWindow::BuildGrid() {
  fieldGrid_ = new FieldGridView(this);
  fieldGrid_->setObjectName(QStringLiteral("fieldGrid"));
  // A screen reader names the grid by the file whose keys it shows.
  fieldGrid_->setAccessibleName(QString::fromUtf8(kSetupFileName));
  fieldGrid_->setFont(GridFont());
  gridModel_ = new FieldGridModel(database_, GridFont(), TitleFont(), this);
  gridModel_->setObjectName(QStringLiteral("fieldGridModel"));
  fieldGrid_->setItemDelegateForColumn(static_cast<int>(GridColumn::Value),
                                       new FieldValueDelegate(fieldGrid_));
  fieldGrid_->setModel(gridModel_);
  fieldGrid_->SetColumnWidthsInCharacters(
      {kKeyCharacters, kValidCharacters, kInfoCharacters, kValueCharacters});

  connect(gridModel_, &FieldGridModel::storeFailed, this, &MainWindow::ReportStoreFailureLater);
  // Leaving a row stores its pending value.
  connect(fieldGrid_->selectionModel(), &QItemSelectionModel::currentRowChanged, gridModel_,
          &FieldGridModel::submit);
}

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shown_ || event->spontaneous()) return;
  shown_ = true;
  FitIntoWorkArea();
  // The new window takes the keyboard, as on Windows, also where no window
  // manager hands it over.
  activateWindow();
  OpenTable();
}

void MainWindow::FitIntoWorkArea() {
  QScreen* screen = this->screen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const int frameHeight = frameGeometry().height() - height();
  const int least = FittedMinimumHeight(area.height(), frameHeight);
  if (least < minimumHeight()) {
    setMinimumHeight(least);
    resize(width(), least);
  }
  QRect frame = frameGeometry();
  frame.moveCenter(area.center());
  // The caption stays on the screen, where the user can take hold of it.
  frame.moveTop(std::max(frame.top(), area.top()));
  move(frame.topLeft());
}

void MainWindow::OpenTable() {
  try {
    // A damaged table is replaced by an empty one, and the box says so.
    if (const auto replaced = OpenTableOrMend(database_, programFolder_)) {
      ShowErrorLater(QString::fromStdString(*replaced));
    }
  } catch (const std::exception& error) {
    // Shown once the window is up; the window opens with an empty grid.
    ShowErrorLater(QString::fromStdString(error.what()));
    return;
  }
  // Read only, and silently: a missing file is the load's to report.
  KeepSetupFile(ReadSetupFileSnapshot(SetupFilePath(programFolder_)));
  ShowTableAsStored(std::nullopt, 0);
}

void MainWindow::KeepSetupFile(std::optional<SetupFileSnapshot> file) {
  setupFile_ = std::move(file);
  gridModel_->SetSetupFile(setupFile_ ? &*setupFile_ : nullptr);
}

void MainWindow::ExitClicked() {
  close();
}

void MainWindow::LoadClicked() {
  RunCommand([this](UserDialogs& dialogs, CommandState& grid) {
    return RunLoadCommand(database_, dialogs, grid);
  });
}

void MainWindow::SaveClicked() {
  RunCommand([this](UserDialogs& dialogs, CommandState& grid) {
    return RunSaveCommand(database_, dialogs, grid);
  });
}

void MainWindow::HistoryClicked() {
  // A value still being typed is stored first, as a command stores it, and
  // the editor closes: an earlier setup is then taken against the table as
  // the user sees it.
  const int rowBefore = fieldGrid_->currentIndex().row();
  gridModel_->submit();
  ShowTableAsStored(gridModel_->SequenceOfRow(rowBefore), rowBefore);
  auto* dialog = new HistoryDialog(SetupFilePath(programFolder_), this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QDialog::finished, this, [this, dialog](int) {
    // The window takes the keyboard back, as it does after a message box.
    activateWindow();
    if (dialog->Chosen()) TakeInGeneration(*dialog->Chosen());
  });
  // Window-modal, and the window's own events go on while it is open.
  dialog->open();
}

void MainWindow::TakeInGeneration(const std::filesystem::path& generationFile) {
  std::vector<FieldRow> rows;
  try {
    rows = ReadGridRowsOrMend(database_);
  } catch (const std::exception& error) {
    ShowTableAsStored(std::nullopt, 0);
    dialogs_.ShowError(error.what());
    return;
  }
  if (rows.empty()) {
    dialogs_.Notify(FillIn(kTakeInEmptyTableMessage, {kLoadButtonText}));
    return;
  }
  const std::optional<GenerationValues> values = ValuesOfGenerationFile(rows, generationFile);
  if (!values) {
    dialogs_.ShowError(FillIn(kGenerationNotReadMessage,
                              {QString::fromStdWString(generationFile.wstring()).toStdString()}));
    return;
  }
  if (!values->refusals.empty()) {
    std::string text = kTakeInRefusedMessage;
    for (const GenerationValues::Refusal& refusal : values->refusals) {
      text += "\n" + refusal.reason;
    }
    dialogs_.Notify(text);
    return;
  }
  if (values->edits.empty()) {
    dialogs_.Notify(kTakeInNothingMessage);
    return;
  }
  gridModel_->StoreEdits(values->edits);
  // The first row taken in is current: the marks begin there.
  const int first = gridModel_->RowOfSequence(values->edits.front().sequence);
  if (first >= 0) fieldGrid_->MoveToRow(first);
}

void MainWindow::RunCommand(const std::function<bool(UserDialogs&, CommandState&)>& command) {
  const int rowBefore = fieldGrid_->currentIndex().row();
  CommandState grid;
  grid.pendingEdit = gridModel_->PendingEdit();
  grid.currentRow = gridModel_->SequenceOfRow(rowBefore);
  grid.setupFile = setupFile_;
  grid.typedKeys = gridModel_->Typed();
  bool wentAhead = false;
  std::optional<std::string> error;
  // The marks too: "udlæst" over a grid that still shows the saved values as
  // not in the file would speak of another grid than the one behind it.
  CommandDialogs dialogs(dialogs_, [&] {
    gridModel_->SetTyped(grid.typedKeys);
    KeepSetupFile(grid.setupFile);
    ShowTableAsStored(grid.currentRow, rowBefore);
  });
  try {
    wentAhead = command(dialogs, grid);
  } catch (const std::exception& raised) {
    wentAhead = true;
    error = raised.what();
  }
  if (wentAhead) {
    gridModel_->SetTyped(std::move(grid.typedKeys));
    KeepSetupFile(std::move(grid.setupFile));
    ShowTableAsStored(grid.currentRow, rowBefore);
  }
  if (error) dialogs_.ShowError(*error);
}

void MainWindow::ShowTableAsStored(std::optional<std::int64_t> currentRow, int fallbackRow) {
  try {
    gridModel_->Reload();
  } catch (const std::exception& error) {
    ShowErrorLater(QString::fromStdString(error.what()));
  }
  fieldGrid_->SetEmptyGridText(EmptyGridText());
  const int rows = gridModel_->rowCount();
  if (rows == 0) return;
  int row = currentRow ? gridModel_->RowOfSequence(*currentRow) : -1;
  if (row < 0) row = std::clamp(fallbackRow, 0, rows - 1);
  fieldGrid_->MoveToRow(row);
}

QString MainWindow::EmptyGridText() const {
  std::error_code unknown;
  const bool fileThere = std::filesystem::is_regular_file(SetupFilePath(programFolder_), unknown);
  const char* text = fileThere ? kEmptyGridFileThereText : kEmptyGridFileMissingText;
  return QString::fromStdString(FillIn(text, {kLoadButtonText}));
}

void MainWindow::ReportStoreFailureLater(const QString& message) {
  QMetaObject::invokeMethod(
      this,
      [this, message] {
        // A table that the edit found damaged was replaced by an empty one:
        // the grid's area says how to fill it, as things stand now.
        if (gridModel_->rowCount() == 0) fieldGrid_->SetEmptyGridText(EmptyGridText());
        dialogs_.ShowError(message.toStdString());
      },
      Qt::QueuedConnection);
}

void MainWindow::ShowErrorLater(const QString& message) {
  QMetaObject::invokeMethod(
      this, [this, message] { dialogs_.ShowError(message.toStdString()); }, Qt::QueuedConnection);
}

}  // namespace pelrax
