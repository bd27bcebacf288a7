#include "common/ui/demo_application.h"

#include <QApplication>
#include <QGuiApplication>

#include "common/ui/application_title.h"
#include "common/ui/hint_style.h"
#include "common/ui/locale_watcher.h"
#include "common/ui/program_icon.h"

void PrepareApplication(QApplication& application) {
  PrepareApplication(application, ExecutableTitle());
}

void PrepareApplication(QApplication& application, const QString& title) {
  SetApplicationTitle(title);
  // Lets the desktop match the window with its menu entry (tarsil.desktop …).
  QGuiApplication::setDesktopFileName(title.toLower());
  // Every window, message boxes and the about box included, shows it.
  QGuiApplication::setWindowIcon(ProgramIcon(title.toLower()));
  application.setStyle(new HintStyle());
  application.setQuitOnLastWindowClosed(true);
  new LocaleWatcher(&application);
}
