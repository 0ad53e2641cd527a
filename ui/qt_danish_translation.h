// Qt's own Danish translation, carried in the program: the texts of the
// widgets that Qt draws itself, such as the value editor's right-click menu
// (Fortryd, Klip, Kopiér, Sæt ind, Slet, Markér alt).
#pragma once

namespace pelrax {

// Installs Qt's Danish translation on the running application. Installed
// before DanishDialogTranslator, which Qt then asks first, so that the
// dialogs keep the program's own texts.
void InstallQtDanishTranslation();

}  // namespace pelrax
