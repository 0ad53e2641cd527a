// PELRAX_JSON: the setup editor for PELRAX_INTG.json. It reads no command
// line, environment or configuration of its own; everything lies in the
// folder of the program file.
#include <QApplication>

#include "platform/program_folder.h"
#include "ui/application_setup.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
  // Qt sees the program's name only, so no option on the command line counts.
  int qtArgc = argc > 0 ? 1 : 0;
  pelrax::PrepareHighDpiScaling();
  QApplication application(qtArgc, argv);
  pelrax::PrepareApplication(QCoreApplication::applicationFilePath());

  pelrax::MainWindow window(pelrax::platform::ProgramFolder());
  window.show();
  return QApplication::exec();
}
