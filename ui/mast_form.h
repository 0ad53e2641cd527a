// The program's one window: the button bar with the three commands and the
// field grid over the display cursor of the field table.
#pragma once

#include <QWidget>
#include <filesystem>

#include "store/field_store.h"
#include "ui/message_dialogs.h"

class QGroupBox;
class QToolButton;

namespace pelrax {

class FieldGridModel;
class FieldGridView;

inline constexpr const char* kMastFormCaption = "PELRAX INTG v. 1.14 #01.05   JSON fil setup  1.10";
inline constexpr int kClientWidth = 1008;
inline constexpr int kClientHeight = 701;

class TMastForm : public QWidget {
  Q_OBJECT

 public:
  // programFolder holds the field table and the setup file.
  explicit TMastForm(std::filesystem::path programFolder, QWidget* parent = nullptr);
  ~TMastForm() override;

  FieldStore& Store() { return store_; }
  FieldGridView* Grid() const { return wwDBGrid1; }
  FieldGridModel* GridModel() const { return gridModel_; }

  // Opens the field table; runs when the window is first shown. A failure
  // is shown in the error box and leaves the cursors closed.
  void FormShow();

 public slots:
  void SpeedButton1Click();  // exit
  void SpeedButton4Click();  // load
  void SpeedButton2Click();  // save

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Drops any change to a note row that the user makes in the grid.
  void TPELRAX_JSONBeforePost(FieldCursor& cursor);
  void BuildButtonBar();
  void BuildGrid();
  void ShowError(const std::exception& error);
  void ShowErrorText(const QString& message);
  // For failures inside the grid's own event handling: the box comes after.
  void ShowErrorLater(const QString& message);
  void FollowCursor(int row);
  void MoveCursorTo(int row);

  std::filesystem::path programFolder_;
  FieldStore store_;
  MessageBoxDialogs dialogs_;
  bool shown_ = false;
  bool followingCursor_ = false;

  QGroupBox* GroupBox1 = nullptr;
  QToolButton* SpeedButton1 = nullptr;
  QToolButton* SpeedButton4 = nullptr;
  QToolButton* SpeedButton2 = nullptr;
  FieldGridView* wwDBGrid1 = nullptr;
  FieldGridModel* gridModel_ = nullptr;
};

}  // namespace pelrax
