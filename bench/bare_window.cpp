// The yardstick for the program's start under Wine: a bare Qt window with a
// caption, built with the same Qt and options, and nothing else.
#include <QApplication>
#include <QWidget>

#include "ui/window_size.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare Qt window"));
  window.resize(pelrax::kClientWidth, pelrax::kClientHeight);
  window.show();
  return QApplication::exec();
}
