// The program's one window: the button bar with the three commands and the
// history, and the field grid over the field table.
#pragma once

#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>

#include "commands/commands.h"
#include "setupfile/setup_file_snapshot.h"
#include "store/field_database.h"
#include "ui/message_dialogs.h"
#include "ui/window_size.h"

class QGroupBox;
class QToolButton;

namespace pelrax {

class FieldGridModel;
class FieldGridView;

// The window's least client height on a screen whose work area leaves
// workAreaHeight for it, the frame's frameHeight included: kClientHeight, or
// what the work area holds where that is less, down to the button bar and a
// few rows; the grid then scrolls.
int FittedMinimumHeight(int workAreaHeight, int frameHeight);

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  // programFolder holds the field table and the setup file. The questions,
  // messages and error boxes go to dialogs when given, else to Danish message
  // boxes over the window.
  explicit MainWindow(std::filesystem::path programFolder, UserDialogs* dialogs = nullptr,
                      QWidget* parent = nullptr);
  ~MainWindow() override;

  FieldDatabase& Database() { return database_; }
  FieldGridView* Grid() const { return fieldGrid_; }
  FieldGridModel* GridModel() const { return gridModel_; }

  // Opens the field table and shows its rows; runs when the window is first
  // shown. A failure is shown in the error box and leaves the grid empty.
  void OpenTable();

 public slots:
  void ExitClicked();
  void LoadClicked();
  void SaveClicked();
  // Opens the history dialog over the window, without waiting for it.
  void HistoryClicked();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Runs a command with the grid's pending value; when it went ahead, also
  // when it failed, the grid shows the table as stored, on the row the
  // command names or else on the row it was on.
  void RunCommand(const std::function<bool(UserDialogs&, CommandState&)>& command);
  void ShowTableAsStored(std::optional<std::int64_t> currentRow, int fallbackRow);
  // What the grid says while it has no rows: how to fill it, and whether the
  // setup file is there to fill it from.
  QString EmptyGridText() const;
  // Makes the window fit a screen too low for it: a 1024×768 till, or a
  // laptop at 150 %.
  void FitIntoWorkArea();
  void BuildButtonBar();
  void BuildGrid();
  // For failures inside the grid's own event handling: the box comes after.
  void ShowErrorLater(const QString& message);
  // A failure of an edit the grid stored, once the grid's own event handling
  // is done.
  void ReportStoreFailureLater(const QString& message);

  // What the setup file held when the window last read or wrote it.
  void KeepSetupFile(std::optional<SetupFileSnapshot> file);
  // "Hent ind" of the history dialog: the values of the earlier setup in
  // generationFile go into the grid as edits not yet saved, all or none.
  void TakeInGeneration(const std::filesystem::path& generationFile);

  std::filesystem::path programFolder_;
  FieldDatabase database_;
  std::optional<SetupFileSnapshot> setupFile_;
  MessageBoxDialogs messageBoxes_;
  UserDialogs& dialogs_;
  bool shown_ = false;

  QGroupBox* buttonBar_ = nullptr;
  QToolButton* exitButton_ = nullptr;
  QToolButton* loadButton_ = nullptr;
  QToolButton* saveButton_ = nullptr;
  QToolButton* historyButton_ = nullptr;
  FieldGridView* fieldGrid_ = nullptr;
  FieldGridModel* gridModel_ = nullptr;
};

}  // namespace pelrax
