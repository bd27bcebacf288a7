#include "common/ui/program/demo_application.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QPixmap>
#include <QTranslator>

#include "common/ui/look/palette.h"
#include "common/ui/messages/message_boxes.h"
#include "common/ui/program/platform_check.h"
#include "icon_designs.h"
#include "icon_paint.h"

void PrepareApplication(QApplication& application) {
  PrepareApplication(application, ExecutableTitle());
}

void PrepareApplication(QApplication& application, const QString& title) {
  PlatformStarted();
  InstallQtPolish(application);
  SetApplicationTitle(title);
  // Lets the desktop match the window with its menu entry (tarsil.desktop …).
  QGuiApplication::setDesktopFileName(title.toLower());
  // Every window, message boxes and the about box included, shows it.
  QGuiApplication::setWindowIcon(ProgramIcon(title.toLower()));
  application.setStyle(new HintStyle());
  application.setQuitOnLastWindowClosed(true);
}

void InstallQtPolish(QCoreApplication& application) {
  // The programs use Qt's base modules alone, whose texts are all here.
  auto* translator = new QTranslator(&application);
  if (translator->load(QStringLiteral("qtbase_pl"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
  else
    delete translator;
}

namespace {
// The sizes window managers and task bars commonly ask for.
constexpr int PaintedSizes[] = {16, 24, 32, 48, 64, 128, 256};

QIcon PaintedIcon(const QString& iconName) {
  QIcon icon;
  for (const icons::Scene& scene : icons::AllIcons()) {
    if (QString::fromStdString(scene.name) != iconName) continue;
    for (const int size : PaintedSizes)
      icon.addPixmap(QPixmap::fromImage(icons::Render(scene, size)));
  }
  return icon;
}
}  // namespace

QIcon ProgramIcon(const QString& iconName) {
  if (QIcon::hasThemeIcon(iconName)) return QIcon::fromTheme(iconName);
  return PaintedIcon(iconName);
}
