// What the program puts in place before its window is created: the Danish
// dialog texts and Qt's own Danish, the application's title and icon, and
// the window's fonts.
#pragma once

#include <QFont>
#include <QString>

namespace pelrax {

// The application's title as the program file's name gives it: without
// extension, every letter after the first in lower case ("Pelrax_json").
QString ApplicationTitleFromFileName(const QString& programFileName);

// Scales the window with the screen's setting (125 %, 150 %) by its exact
// factor. Runs before the application object is made.
void PrepareHighDpiScaling();

// Installs Qt's Danish translation and DanishDialogTranslator over it, sets
// the title from programFileName and the program's icon, and registers the
// window's fonts where the system lacks them.
void PrepareApplication(const QString& programFileName);

// The title that notices and the error box carry as their caption.
QString ApplicationTitle();

// "MS Sans Serif", 11 pixels: the window's own font, used by the button bar.
QFont WindowFont();
// "Tahoma", 13 pixels, bold: the grid's font.
QFont GridFont();
// "Tahoma", 13 pixels, regular: the titles' font, where the fixed columns start.
QFont TitleFont();

}  // namespace pelrax
