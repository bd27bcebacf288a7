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

// The decimal separator of one window's number texts: the system's at
// start, read again whenever the user changes the regional settings. The
// demos hold a pointer to Separator(), so it lives as long as its window.
class LocaleWatcher final : public QObject {
 public:
  // Installs itself as an event filter on the application; owned by `owner`.
  LocaleWatcher(QObject* application, QObject* owner);

  const SeparatorChar& Separator() const { return separator_; }
  // Holds until the settings change again (the tests' comma, say).
  void SetSeparator(SeparatorChar separator) { separator_ = separator; }
  void ReadSystemSeparator();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QObject* application_;
  SeparatorChar separator_ = '.';
};
