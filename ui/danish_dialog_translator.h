// Danish captions and button texts for the standard dialogs, as
// text/danish_texts.h gives them. Installed on the application before the
// main window is created, so every dialog the program shows afterwards speaks
// Danish.
#pragma once

#include <QTranslator>

namespace pelrax {

class DanishDialogTranslator : public QTranslator {
  Q_OBJECT

 public:
  using QTranslator::QTranslator;

  // The Danish text for one of the replaced standard texts; the standard
  // text itself for the dialogs' other texts (Abort, Retry, Ignore, Close and
  // the rest), so that they keep it; a null string for texts outside the
  // dialogs, which other translations may give.
  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override;
  bool isEmpty() const override { return false; }
};

// The caption of the program's questions, from its own texts; the other
// boxes' captions come from the translator, as Qt's standard boxes ask it.
QString ConfirmCaption();

// Creates the translator and installs it on the running application.
void InstallDanishDialogTranslator();

}  // namespace pelrax
