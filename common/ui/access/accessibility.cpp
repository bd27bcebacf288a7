#include "common/ui/access/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLatin1StringView>
#include <QWidget>

namespace {

QAccessibleInterface* DemoRole(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  // The class names Qt asks about, most derived first: the main windows
  // and Objaśnienia declare no meta-object of their own, so they reach
  // here as plain widgets; dialogs have their own names and roles.
  if (className == QLatin1StringView("QWidget") && widget->isWindow())
    return new QAccessibleWidget(widget, QAccessible::Window);
  if (className == QLatin1StringView("PlotView"))
    return new QAccessibleWidget(widget, QAccessible::Graphic);
  if (className == QLatin1StringView("ResultAnnouncer"))
    return new QAccessibleWidget(widget, QAccessible::Notification);
  return nullptr;
}

}  // namespace

void InstallAccessibleRoles() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(DemoRole);
}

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
