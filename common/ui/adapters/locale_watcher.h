#pragma once

#include <QLocale>
#include <QObject>
#include <QString>

#include "common/core/separator_char.h"

// The decimal separator as the number texts use it: the one character the
// settings give, ASCII or not (U+066B for Persian), or a full stop when they
// give no single character (an empty text, several characters).
SeparatorChar SeparatorFromText(const QString& point);
SeparatorChar SeparatorOf(const QLocale& locale);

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
