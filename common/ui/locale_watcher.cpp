#include "common/ui/locale_watcher.h"

#include <QEvent>

#include "common/core/decimal_separator.h"

char SeparatorOf(const QLocale& locale) {
  const QString point = locale.decimalPoint();
  if (point.size() != 1) return '.';
  const char16_t c = point.at(0).unicode();
  if (c < 0x21 || c > 0x7E) return '.';
  return static_cast<char>(c);
}

LocaleWatcher::LocaleWatcher(QObject* application) : QObject(application) {
  ReadSystemSeparator();
  application->installEventFilter(this);
}

void LocaleWatcher::ReadSystemSeparator() { SetDecimalSeparator(SeparatorOf(QLocale::system())); }

bool LocaleWatcher::eventFilter(QObject* watched, QEvent* event) {
  // A filter on the application sees every object's events; the settings
  // change reaches the application object itself once.
  if (watched == parent() && event->type() == QEvent::LocaleChange) ReadSystemSeparator();
  return QObject::eventFilter(watched, event);
}
