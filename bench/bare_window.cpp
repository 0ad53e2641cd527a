// The yardstick for the program's start under Wine: a bare Qt window with a
// caption, built with the same Qt and options, and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare Qt window"));
  window.resize(1008, 701);
  window.show();
  return QApplication::exec();
}
