#include "ui/program_icon.h"

#include <QSize>
#include <QString>

// The pictures are compiled into this static library: naming their
// initializer keeps the linker from dropping them. Qt's macro declares it,
// so the call stands outside the namespace.
static void LoadProgramIconResource() {
  Q_INIT_RESOURCE(program_icon);
}

namespace pelrax {

QIcon ProgramIcon() {
  LoadProgramIconResource();
  QIcon icon;
  for (int size : {16, 24, 32, 48, 256})
    icon.addFile(QStringLiteral(":/icon/PELRAX_JSON-%1.png").arg(size), QSize(size, size));
  return icon;
}

}  // namespace pelrax
