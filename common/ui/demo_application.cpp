#include "common/ui/demo_application.h"

#include <QApplication>

#include "common/ui/application_title.h"
#include "common/ui/hint_style.h"
#include "common/ui/locale_watcher.h"

void PrepareApplication(QApplication& application, const char* argv0) {
  SetApplicationTitle(ApplicationTitleFromPath(QString::fromLocal8Bit(argv0)));
  application.setStyle(new HintStyle());
  application.setQuitOnLastWindowClosed(true);
  new LocaleWatcher(&application);
}
