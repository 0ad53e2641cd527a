#include "ui/qt_danish_translation.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

// The translation is compiled into this static library: naming its
// initializer keeps the linker from dropping it. Qt's macro declares it, so
// the call stands outside the namespace.
static void LoadQtDanishResource() {
  Q_INIT_RESOURCE(qt_danish);
}

namespace pelrax {

void InstallQtDanishTranslation() {
  LoadQtDanishResource();
  // Lives as long as the application. The file is part of the program;
  // were it ever unreadable, Qt's English would show, no reason to stop.
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(QStringLiteral(":/translations/qtbase_da.qm"))) {
    QCoreApplication::installTranslator(translator);
  }
}

}  // namespace pelrax
