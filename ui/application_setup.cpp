#include "ui/application_setup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>

#include "ui/danish_dialog_translator.h"
#include "ui/program_icon.h"
#include "ui/qt_danish_translation.h"

namespace pelrax {
namespace {

// Outside Windows, the Tahoma and MS Sans Serif that Wine's fonts package
// installs, in a folder that fontconfig does not scan.
void RegisterWineFonts() {
#ifndef _WIN32
  static const bool registered = [] {
    const QDir folder(QStringLiteral("/usr/share/wine/fonts"));
    for (const char* file : {"tahoma.ttf", "tahomabd.ttf", "ms_sans_serif.ttf"}) {
      const QString path = folder.filePath(QString::fromLatin1(file));
      if (QFileInfo::exists(path)) QFontDatabase::addApplicationFont(path);
    }
    return true;
  }();
  (void)registered;
#endif
}

QFont PixelFont(const char* family, int pixelSize, bool bold) {
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  // Drawn from the outlines, smoothed: where the system's smoothing is off,
  // Windows draws a font's embedded bitmaps instead, and a Tahoma whose
  // bitmaps lack a glyph (Wine's bold one lacks the hyphen at 13 pixels)
  // would drop characters.
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

}  // namespace

QString ApplicationTitleFromFileName(const QString& programFileName) {
  const QString name = QFileInfo(programFileName).completeBaseName();
  return name.left(1) + name.mid(1).toLower();
}

void PrepareHighDpiScaling() {
  // Qt 6 scales by itself; Qt 5, which the Windows program is built on for
  // Windows 7 and 8.1, only when told.
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
  QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
  QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
#endif
  // 1.25 and 1.5 as they are, not rounded to 1 and 2.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

void PrepareApplication(const QString& programFileName) {
  // Qt asks the last translation installed first: the dialogs' texts win
  // over Qt's own Danish.
  InstallQtDanishTranslation();
  InstallDanishDialogTranslator();
  // The name alone, not the display name: Qt appends a display name to every
  // window title, and the captions must read exactly as given.
  QCoreApplication::setApplicationName(ApplicationTitleFromFileName(programFileName));
  QGuiApplication::setWindowIcon(ProgramIcon());
  RegisterWineFonts();
}

QString ApplicationTitle() {
  return QCoreApplication::applicationName();
}

QFont WindowFont() {
  return PixelFont("MS Sans Serif", 11, false);
}
QFont GridFont() {
  return PixelFont("Tahoma", 13, true);
}
QFont TitleFont() {
  return PixelFont("Tahoma", 13, false);
}

}  // namespace pelrax
