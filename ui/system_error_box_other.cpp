/*
 * Always answers false, so ShowErrorBox goes on to Qt's message box.
 */
#include "ui/system_error_box.h"

namespace pelrax {

bool ShowSystemErrorBox(QWidget*, const QString&) {
  return false;
}

}  // namespace pelrax
