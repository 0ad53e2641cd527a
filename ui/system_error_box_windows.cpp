/*
 * Blocks in MessageBoxW until the user answers; ShowErrorBox then gives the activation back.
 */
#include <QGuiApplication>
#include <QWidget>

#include "platform/windows_api.h"
#include "ui/application_setup.h"
#include "ui/system_error_box.h"

namespace pelrax {

bool ShowSystemErrorBox(QWidget* parent, const QString& text) {
  if (QGuiApplication::platformName() != QLatin1String("windows")) return false;
  // The owner is the top-level window, since MessageBoxW disables the owner while the box is open.
  const HWND owner =
      parent != nullptr ? reinterpret_cast<HWND>(parent->window()->winId()) : nullptr;
  MessageBoxW(owner, reinterpret_cast<const wchar_t*>(text.utf16()),
              reinterpret_cast<const wchar_t*>(ApplicationTitle().utf16()), MB_OK | MB_ICONSTOP);
  return true;
}

}  // namespace pelrax
