#include "ui/danish_dialog_translator.h"

#include <QCoreApplication>
#include <cstring>

#include "text/danish_texts.h"

namespace pelrax {
namespace {

struct DanishText {
  const char* standard;
  const char* danish;
};

// The replaced texts in the order they are put in place.
constexpr DanishText kDanishTexts[] = {
    {"Warning", kWarningCaption},
    {"Error", kErrorCaption},
    {"Information", kInformationCaption},
    {"&Yes", kYesButtonText},
    {"&No", kNoButtonText},
    {"OK", kOkButtonText},
    {"Cancel", kCancelButtonText},
    {"&Help", kHelpButtonText},
    {"Help", kHelpButtonText},
    {"&All", kAllButtonText},
    {"N&o to All", kNoToAllButtonText},
    {"Yes to &All", kYesToAllButtonText},
    {"Show Details...", kShowDetailsButtonText},
    {"Hide Details...", kHideDetailsButtonText},
};

// Qt takes the standard button texts from the platform theme; the message
// box context carries the captions. The GNOME theme has its own OK and Cancel.
constexpr const char* kStandardContexts[] = {"QPlatformTheme", "QMessageBox", "QDialogButtonBox"};
constexpr DanishText kGnomeTexts[] = {{"&OK", kOkButtonText}, {"&Cancel", kCancelButtonText}};

bool Same(const char* a, const char* b) {
  return a != nullptr && std::strcmp(a, b) == 0;
}

// The Danish text of a replaced text; any other text of the dialogs stays
// as it stands, so that no translation asked after this one (Qt's own Danish)
// gives the Abort, Retry, Ignore, Close and other buttons words of its own.
template <std::size_t N>
QString Lookup(const DanishText (&table)[N], const char* sourceText) {
  for (const DanishText& text : table) {
    if (Same(sourceText, text.standard)) return QString::fromUtf8(text.danish);
  }
  return QString::fromUtf8(sourceText);
}

}  // namespace

QString DanishDialogTranslator::translate(const char* context, const char* sourceText,
                                          const char* /*disambiguation*/, int /*n*/) const {
  for (const char* standardContext : kStandardContexts) {
    if (Same(context, standardContext)) return Lookup(kDanishTexts, sourceText);
  }
  if (Same(context, "QGnomeTheme")) return Lookup(kGnomeTexts, sourceText);
  return {};
}

QString ConfirmCaption() {
  // Qt has no question box of its own to ask the caption for: it is ours.
  return QString::fromUtf8(kConfirmCaption);
}

void InstallDanishDialogTranslator() {
  // Lives as long as the application; the texts are never put back.
  auto* translator = new DanishDialogTranslator(QCoreApplication::instance());
  QCoreApplication::installTranslator(translator);
}

}  // namespace pelrax
