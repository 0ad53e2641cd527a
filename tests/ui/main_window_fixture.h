// The fixture of the main window's tests: the window on a real field table
// in a scratch program folder, driven through its buttons, mouse and keys.
// Its questions are answered and its messages recorded by a dialogs double;
// the tests of the real Danish message boxes, and of the keyboard as a box
// closes, answer the boxes themselves. Each test class derives from it and
// inherits its per-test set-up.
#pragma once

#include <QAbstractItemModelTester>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gui_test_support.h"
#include "setupfile/setup_file.h"
#include "support/catalogue_counts.h"
#include "support/file_bytes.h"
#include "support/recording_dialogs.h"
#include "support/scratch_folder.h"
#include "text/danish_texts.h"
#include "ui/application_setup.h"
#include "ui/field_grid_model.h"
#include "ui/field_grid_view.h"
#include "ui/main_window.h"

namespace pelrax {

class MainWindowFixture : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PrepareApplication(QStringLiteral("PELRAX_JSON")); }
  void init() {
    folder_ = std::make_unique<testing::ScratchFolder>();
    dialogs_ = std::make_unique<RecordingDialogs>(std::vector<bool>{}, true);
  }
  void cleanup() {
    tester_.reset();
    window_.reset();
    dialogs_.reset();
    folder_.reset();
  }

 protected:
  using Answer = testing::Answer;
  using DialogAnswerer = testing::DialogAnswerer;
  using RecordingDialogs = testing::RecordingDialogs;
  using SeenDialog = testing::SeenDialog;
  using Kind = RecordingDialogs::Kind;
  using Shown = RecordingDialogs::Shown;

  static inline const QString kTitle = QStringLiteral("Pelrax_json");
  // The answers that click the boxes' buttons, as the program names them.
  static inline const Answer kYes = Answer::Click(QString::fromUtf8(kYesButtonText));
  static inline const Answer kOk = Answer::Click(QString::fromUtf8(kOkButtonText));
  static inline const std::string kCompanyName = "Bageriet Ærø ApS";
  static inline const int kCatalogueRows = testing::CatalogueRowCount();
  static constexpr int kValueColumn = static_cast<int>(GridColumn::Value);

  // Every key with a valid value, and the same with firmanavn typed anew.
  static std::string CompleteFile() { return testing::GoldenFile("complete.json"); }
  static std::string CompleteFileWithNewCompany() {
    return testing::WithEntries(CompleteFile(), {{"firmanavn", "\"Ny Butik ApS\""}});
  }

  std::filesystem::path Folder() const { return folder_->path(); }
  // Ends the window as Afslut does and starts it again on the same folder.
  void Restart() {
    QTest::mouseClick(Button("exitButton"), Qt::LeftButton);
    QTRY_VERIFY(!window_->isVisible());
    tester_.reset();
    window_.reset();
    dialogs_->Clear();
    StartWindow();
  }
  // Types text into the value of key and leaves the row with Enter.
  void Edit(const char* key, const QString& text) {
    ClickCell(RowOf(key), GridColumn::Value);
    testing::TypeText(text);
    testing::PressKey(Qt::Key_Return);
  }
  // The keys of the rows that the indicator column marks as differing from
  // the setup file.
  QStringList MarkedKeys() const {
    QStringList keys;
    for (int row = 0; row < Model()->rowCount(); ++row) {
      if (Model()->headerData(row, Qt::Vertical, FieldGridModel::kDiffersFromFileRole).toBool()) {
        keys << Model()->index(row, 0).data().toString();
      }
    }
    return keys;
  }
  std::filesystem::path SetupFile() const { return SetupFilePath(Folder()); }
  void PutSetupFile(const std::string& bytes) const { testing::WriteBytes(SetupFile(), bytes); }

  // The window with the dialogs double, or with the real message boxes.
  void StartWindow(const std::filesystem::path& folder, bool messageBoxes = false) {
    messageBoxes_ = messageBoxes;
    window_ = std::make_unique<MainWindow>(folder, messageBoxes ? nullptr : dialogs_.get());
    tester_ = std::make_unique<QAbstractItemModelTester>(
        window_->GridModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  void StartWindow() { StartWindow(Folder()); }
  void StartWindowWithMessageBoxes() { StartWindow(Folder(), true); }

  QToolButton* Button(const char* name) const {
    return window_->findChild<QToolButton*>(QString::fromLatin1(name));
  }
  FieldGridView* Grid() const { return window_->Grid(); }
  FieldGridModel* Model() const { return window_->GridModel(); }

  // Clicks a button of the bar of a window with the real message boxes and
  // answers the boxes that follow.
  QList<SeenDialog> RunCommand(const char* button, QList<Answer> answers) {
    DialogAnswerer answerer(std::move(answers));
    QTest::mouseClick(Button(button), Qt::LeftButton);
    return answerer.Seen();
  }

  // Clicks a button of the bar; what the dialogs double was shown meanwhile.
  std::vector<Shown> Click(const char* button) {
    dialogs_->Clear();
    QTest::mouseClick(Button(button), Qt::LeftButton);
    return dialogs_->AllShown();
  }

  void Load() {
    if (messageBoxes_) {
      QCOMPARE(RunCommand("loadButton", {kYes}).size(), 1);
    } else {
      QCOMPARE(Click("loadButton"), (std::vector<Shown>{{Kind::Question, kLoadQuestion}}));
    }
    QCOMPARE(Model()->rowCount(), kCatalogueRows);
  }

  // Saves, with the question answered Yes and the saved message shown.
  void Save() {
    if (messageBoxes_) {
      QCOMPARE(RunCommand("saveButton", {kYes, kOk}).size(), 2);
    } else {
      QCOMPARE(Click("saveButton"), (std::vector<Shown>{{Kind::Question, kSaveQuestion},
                                                        {Kind::Notice, kSavedMessage}}));
    }
  }

  int RowOf(const char* key) const {
    for (int row = 0; row < Model()->rowCount(); ++row) {
      if (Model()->index(row, 0).data().toString() == QLatin1String(key)) return row;
    }
    return -1;
  }

  QString Value(int row) const { return Model()->index(row, kValueColumn).data().toString(); }
  QString Value(const char* key) const { return Value(RowOf(key)); }

  // Clicks a cell as the user does, scrolling it into sight first. The
  // offscreen platform does not give the window back its focus when a
  // message box closes; a window system does.
  void ClickCell(int row, GridColumn column) {
    if (QApplication::activeWindow() != window_.get()) {
      window_->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }
    const QModelIndex index = Model()->index(row, static_cast<int>(column));
    Grid()->scrollTo(index);
    QTableView* view = column == GridColumn::Value ? Grid() : Grid()->FixedColumnsView();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
  }

  // Every text and mark the grid shows.
  QStringList GridContents() const {
    QStringList contents;
    for (int row = 0; row < Model()->rowCount(); ++row) {
      for (int column = 0; column < kGridColumnCount; ++column) {
        const QModelIndex index = Model()->index(row, column);
        contents << index.data().toString() + QLatin1Char('|') +
                        index.data(Qt::CheckStateRole).toString();
      }
    }
    return contents;
  }

  void CompareWithStampAside(const QByteArray& written, const std::string& expectedBytes) {
    const QByteArray expected = QByteArray::fromStdString(expectedBytes);
    QVERIFY2(testing::HasWellFormedStampLine(written), written.right(80).constData());
    QCOMPARE(testing::WithoutStampLine(written), testing::WithoutStampLine(expected));
  }

  std::unique_ptr<testing::ScratchFolder> folder_;
  std::unique_ptr<RecordingDialogs> dialogs_;
  bool messageBoxes_ = false;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<QAbstractItemModelTester> tester_;
};

}  // namespace pelrax
