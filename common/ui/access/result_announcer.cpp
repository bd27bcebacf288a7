#include "common/ui/access/result_announcer.h"

#include <QAccessible>

ResultAnnouncer::ResultAnnouncer(QWidget& window) : QWidget(&window) {
  setObjectName(QStringLiteral("result"));
  setGeometry(0, 0, 0, 0);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ResultAnnouncer::Announce(const QString& text) {
  // Screen readers speak a notification as it shows; hidden first, it
  // shows again for every result.
  const bool shown = isVisible();
  if (shown) hide();
  if (accessibleName() == text) {
    // Qt tells of a name only when it changes; a repeated result is news too.
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  } else {
    setAccessibleName(text);
  }
  if (shown) show();
}
