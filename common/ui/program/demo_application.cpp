#include "common/ui/program/demo_application.h"

#include <QApplication>
#include <QGuiApplication>

#include "common/ui/messages/application_title.h"
#include "common/ui/form/hint_style.h"
#include "common/ui/pictures/program_icon.h"
#include "common/ui/program/display_check.h"
#include "common/ui/program/qt_translations.h"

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
