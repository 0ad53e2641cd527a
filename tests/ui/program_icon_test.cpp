// The windows carry the program's icon: at each size drawn, the picture that
// scripts/build/draw-icon.sh made, pixel for pixel, not a scaled neighbour.
#include <QImage>
#include <QTest>
#include <QWidget>

#include "ui/application_setup.h"

namespace pelrax {

// Qt Test calls initTestCase once before the other slots, so the application is prepared before a
// widget exists; the data function then supplies one size per row, and the test compares the icon
// a bare widget reports with the PNG of that size.
class ProgramIconTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PrepareApplication(QStringLiteral("PELRAX_JSON")); }
  void windowIconIsTheDrawnPicture_data();
  void windowIconIsTheDrawnPicture();
};

void ProgramIconTest::windowIconIsTheDrawnPicture_data() {
  QTest::addColumn<int>("size");
  for (int size : {16, 24, 32, 48, 256})
    QTest::newRow(qPrintable(QStringLiteral("%1 pixels").arg(size))) << size;
}

void ProgramIconTest::windowIconIsTheDrawnPicture() {
  QFETCH(int, size);
  const QWidget window;
  // No icon is set on this widget, so windowIcon() falls back to the application's.
  const QImage shown = window.windowIcon()
                           .pixmap(QSize(size, size))
                           .toImage()
                           .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // Size 16 reads PELRAX_JSON-16.png. Both images are converted to one format because QImage's ==
  // is false when formats differ.
  const QImage drawn = QImage(QStringLiteral(PELRAX_ICON_DIR "/PELRAX_JSON-%1.png").arg(size))
                           .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // An unreadable file gives a null image, which fails here rather than as a size mismatch.
  QVERIFY(!drawn.isNull());
  QCOMPARE(shown.size(), drawn.size());
  QVERIFY2(shown == drawn, "the window's icon differs from the drawn picture");
}

}  // namespace pelrax

QTEST_MAIN(pelrax::ProgramIconTest)
#include "program_icon_test.moc"
