#include "common/ui/adapters/locale_watcher.h"

#include <QByteArray>
#include <QEvent>
#include <QString>
#include <string_view>

SeparatorChar SeparatorFromText(const QString& point) {
  // One character is one UTF-16 unit or a surrogate pair; a lone surrogate
  // or a longer text is nothing the settings can mean as a separator.
  const bool single =
      (point.size() == 1 && !point.at(0).isSurrogate()) ||
      (point.size() == 2 && point.at(0).isHighSurrogate() && point.at(1).isLowSurrogate());
  if (!single) return '.';
  const QByteArray utf8 = point.toUtf8();
  return SeparatorChar::FromUtf8(std::string_view(utf8.constData(), utf8.size())).value_or('.');
}

SeparatorChar SeparatorOf(const QLocale& locale) {
  return SeparatorFromText(locale.decimalPoint());
}

LocaleWatcher::LocaleWatcher(QObject* application, QObject* owner)
    : QObject(owner), application_(application) {
  ReadSystemSeparator();
  application->installEventFilter(this);
}

void LocaleWatcher::ReadSystemSeparator() { separator_ = SeparatorOf(QLocale::system()); }

bool LocaleWatcher::eventFilter(QObject* watched, QEvent* event) {
  // A filter on the application sees every object's events; the settings
  // change reaches the application object itself once.
  if (watched == application_ && event->type() == QEvent::LocaleChange) ReadSystemSeparator();
  return QObject::eventFilter(watched, event);
}
