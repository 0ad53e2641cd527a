// The system's own error box, where the system has one that the program must
// use: on Windows the error box is drawn by the system, as for an error that
// no command caught.
#pragma once

#include <QString>

class QWidget;

namespace pelrax {

// Shows text in the system's error box over parent's window, captioned with
// the application's title, with a stop icon and one OK button, and returns
// true; returns false where the system has none (and on Qt's offscreen
// platform, which the tests use), so that Qt draws the box.
bool ShowSystemErrorBox(QWidget* parent, const QString& text);

}  // namespace pelrax
