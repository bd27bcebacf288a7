#pragma once

#include <QLocale>
#include <QObject>

// The decimal separator of a locale as the number texts use it: a single
// ASCII character, or a full stop when the locale gives anything else.
char SeparatorOf(const QLocale& locale);

// Hands the system's decimal separator to the number texts at start and
// again whenever the user changes the regional settings.
class LocaleWatcher final : public QObject {
 public:
  // Installs itself as an event filter on the application, its parent.
  explicit LocaleWatcher(QObject* application);

  static void ReadSystemSeparator();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
