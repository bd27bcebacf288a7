#include "common/ui/testing/object_census.h"

#include <QApplication>
#include <QEvent>
#include <QSet>
#include <QWidget>

#include "common/ui/info_form.h"

ObjectCensus TakeCensus() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ObjectCensus census;
  const QWidgetList topLevels = QApplication::topLevelWidgets();
  const QWidgetList widgets = QApplication::allWidgets();
  census.topLevelWidgets = int(topLevels.size());
  census.allWidgets = int(widgets.size());

  // A set, so that an object reachable both ways counts once.
  QSet<const QObject*> reachable;
  const auto addTree = [&reachable](const QObject* root) {
    reachable.insert(root);
    for (const QObject* child : root->findChildren<QObject*>()) reachable.insert(child);
  };
  addTree(qApp);
  for (const QWidget* window : topLevels) addTree(window);
  census.reachableObjects = int(reachable.size());

  // Every widget is on the application's list, parented or not, so this
  // counts every about box in the process.
  for (const QWidget* widget : widgets) census.aboutBoxes += qobject_cast<const TInfoForm*>(widget) != nullptr;
  return census;
}

QString Describe(const ObjectCensus& census) {
  return QStringLiteral("%1 top-level widgets, %2 widgets, %3 reachable objects, %4 about boxes")
      .arg(census.topLevelWidgets)
      .arg(census.allWidgets)
      .arg(census.reachableObjects)
      .arg(census.aboutBoxes);
}
