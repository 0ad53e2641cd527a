// The main window's size and placement: its caption, titles and buttons
// where they stand, and its height on a screen too low for it.
#include <QGroupBox>
#include <QScreen>

#include "main_window_fixture.h"
#include "ui/window_size.h"

namespace pelrax {

// Checks the main window's layout twice over: on a real window opened through the fixture, and by
// calling FittedMinimumHeight with plain numbers. The tests on a real window accept two outcomes
// for its height, since the screen they run on may or may not hold kClientHeight plus the window
// frame. The data-driven test opens no window, so it covers the same work areas whatever the
// screen. The grid is filled only where a low screen makes it necessary to prove that the last row
// can be reached.
class MainWindowSizeTest : public MainWindowFixture {
  Q_OBJECT

 private slots:
  void windowShowsCaptionTitlesAndButtons();
  void windowKeepsItsWidthAndMinimumHeight();
  void minimumHeightGivesWayToALowWorkArea_data();
  void minimumHeightGivesWayToALowWorkArea();
};

void MainWindowSizeTest::windowShowsCaptionTitlesAndButtons() {
  StartWindow();
  QCOMPARE(window_->windowTitle(), QString::fromUtf8(kMainWindowCaption));
  // The client size where the screen holds it; see windowKeepsItsWidthAndMinimumHeight.
  QCOMPARE(window_->width(), kClientWidth);
  // A height other than kClientHeight passes only if the window has also lowered its minimum, as
  // it does on a low work area.
  QVERIFY(window_->height() == kClientHeight || window_->minimumHeight() < kClientHeight);
  QCOMPARE(window_->palette().color(QPalette::Window), QColor(Qt::white));

  QStringList titles;
  for (int column = 0; column < kGridColumnCount; ++column) {
    titles << Model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
  }
  QCOMPARE(
      titles,
      QStringList({QString::fromUtf8(kKeyColumnTitle), QString::fromUtf8(kValidColumnTitle),
                   QString::fromUtf8(kInfoColumnTitle), QString::fromUtf8(kValueColumnTitle)}));

  QCOMPARE(window_->findChild<QGroupBox*>(QStringLiteral("buttonBar"))->height(), 43);
  const struct {
    const char* name;
    QString caption;
    QRect geometry;
  } buttons[] = {
      {"exitButton", QString::fromUtf8(kExitButtonText),
       QRect(kExitButtonLeft, kButtonTop, kButtonWidth, kButtonHeight)},
      {"loadButton", QString::fromUtf8(kLoadButtonText),
       QRect(kLoadButtonLeft, kButtonTop, kButtonWidth, kButtonHeight)},
      {"saveButton", QString::fromUtf8(kSaveButtonText),
       QRect(kSaveButtonLeft, kButtonTop, kButtonWidth, kButtonHeight)},
      {"historyButton", QString::fromUtf8(kHistoryButtonText),
       QRect(kHistoryButtonLeft, kButtonTop, kButtonWidth, kButtonHeight)},
  };
  for (const auto& expected : buttons) {
    QToolButton* button = Button(expected.name);
    QVERIFY2(button != nullptr, expected.name);
    QCOMPARE(button->text(), expected.caption);
    QCOMPARE(button->accessibleName(), expected.caption);
    QCOMPARE(button->geometry(), expected.geometry);
    // With NoFocus a click on the button leaves the keyboard focus where it was, for instance in a
    // value being typed.
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    QVERIFY(button->autoRaise());
    QCOMPARE(button->iconSize(), QSize(16, 16));
    QVERIFY(!button->icon().isNull());
  }
}

// The width is fixed and the height never less than at the start, unless
// the screen's work area is lower than that: then the window fits the work
// area, and the grid scrolls. The tests run on a screen of each kind.
void MainWindowSizeTest::windowKeepsItsWidthAndMinimumHeight() {
  // The low-screen branch loads this file to fill the grid.
  PutSetupFile(CompleteFile());
  StartWindow();
  const QRect area = window_->screen()->availableGeometry();
  // Title bar and borders count against the work area but not in height(), so their share is
  // measured on the window once it is shown.
  const int frameHeight = window_->frameGeometry().height() - window_->height();
  if (area.height() >= kClientHeight + frameHeight) {
    // Asks for too much width and too little height at once; both must be held at their limits.
    window_->resize(1200, 500);
    QCOMPARE(window_->size(), QSize(kClientWidth, kClientHeight));
  } else {
    QVERIFY(window_->minimumHeight() < kClientHeight);
    QVERIFY(window_->frameGeometry().height() <= area.height());
    // Every row can still be reached.
    Load();
    // ClickCell scrolls the row into sight before clicking, so the checks below see the grid's
    // final position.
    ClickCell(kCatalogueRows - 1, GridColumn::Value);
    const QRect last = Grid()->visualRect(Model()->index(kCatalogueRows - 1, kValueColumn));
    // visualRect is in viewport coordinates and QRect::bottom() is the last row of pixels inside,
    // hence the strict comparison.
    QVERIFY2(last.top() >= 0 && last.bottom() < Grid()->viewport()->height(),
             qPrintable(QStringLiteral("last row at %1 to %2, viewport %3 high")
                            .arg(last.top())
                            .arg(last.bottom())
                            .arg(Grid()->viewport()->height())));
    QCOMPARE(Grid()->currentIndex().row(), kCatalogueRows - 1);
  }
  // Height may grow beyond the minimum on either kind of screen, while the width stays fixed.
  window_->resize(900, 900);
  QCOMPARE(window_->size(), QSize(kClientWidth, 900));
}

void MainWindowSizeTest::minimumHeightGivesWayToALowWorkArea_data() {
  QTest::addColumn<int>("workArea");
  QTest::addColumn<int>("frame");
  QTest::addColumn<int>("minimum");
  // 1040 - 39 leaves 1001 pixels, enough for the full height, so the minimum is not lowered.
  QTest::newRow("1920x1080 at 100 %") << 1040 << 39 << kClientHeight;
  // The boundary: one pixel less of work area would lower the minimum.
  QTest::newRow("exactly enough") << kClientHeight + 39 << 39 << kClientHeight;
  // 768 - 40 gives the work area of 728, and the frame leaves 689 for the client area.
  QTest::newRow("1024x768 till, 40-pixel taskbar") << 728 << 39 << 728 - 39;
  QTest::newRow("1920x1080 laptop at 150 %") << 690 << 31 << 690 - 31;
  // Only 120 - 30 = 90 pixels remain, yet the minimum stops at the button bar plus the least grid
  // height.
  QTest::newRow("a screen lower than the bar and a few rows")
      << 120 << 30 << kButtonBarHeight + kLeastGridHeight;
}

void MainWindowSizeTest::minimumHeightGivesWayToALowWorkArea() {
  QFETCH(int, workArea);
  QFETCH(int, frame);
  QFETCH(int, minimum);
  QCOMPARE(FittedMinimumHeight(workArea, frame), minimum);
}

}  // namespace pelrax

QTEST_MAIN(pelrax::MainWindowSizeTest)
#include "main_window_size_test.moc"
