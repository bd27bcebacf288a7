#include "common/ui/testing/object_census.h"

#include <QApplication>
#include <QEvent>
#include <QSet>
#include <QThread>
#include <QWidget>
#include <QtGlobal>
#include <cstdint>
#include <mutex>
#include <thread>
#include <unordered_set>

#include "common/ui/about/info_form.h"

// Qt's table of debugging hooks (QtCore's qhooks_p.h, the interface object
// inspectors use): QObject's constructor and destructor call the functions
// in slots 3 and 4 when they are set. Slot 1 holds the table's length.
extern quintptr qtHookData[];

namespace {

constexpr int HookDataSize = 1;
constexpr int AddQObject = 3;
constexpr int RemoveQObject = 4;

// The objects made on the program's own thread since the hooks went in.
// Qt's painting starts pooled threads of its own, which come and go with
// their objects; those are left out. The hooks may run on any thread.
std::mutex liveMutex;
std::unordered_set<std::uintptr_t>* liveObjects =
    nullptr;  // never freed: hooks may outlive statics
std::thread::id programThread;

// The addresses are kept disguised, so that the leak checker does not take
// this list for a reference that keeps a leaked object alive.
constexpr std::uintptr_t Disguise = ~std::uintptr_t{0};
std::uintptr_t Key(const QObject* object) {
  return reinterpret_cast<std::uintptr_t>(object) ^ Disguise;
}
const QObject* ObjectOf(std::uintptr_t key) {
  return reinterpret_cast<const QObject*>(key ^ Disguise);
}

void ObjectAdded(QObject* object) {
  if (std::this_thread::get_id() != programThread) return;
  const std::lock_guard<std::mutex> lock(liveMutex);
  liveObjects->insert(Key(object));
}
void ObjectRemoved(QObject* object) {
  const std::lock_guard<std::mutex> lock(liveMutex);
  liveObjects->erase(Key(object));
}

// Installs the counting hooks once; false when the table is too short or
// its slots are taken by another tool.
bool CountingObjects() {
  static const bool installed = [] {
    if (qtHookData[HookDataSize] <= RemoveQObject) return false;
    if (qtHookData[AddQObject] != 0 || qtHookData[RemoveQObject] != 0) return false;
    programThread = std::this_thread::get_id();
    liveObjects = new std::unordered_set<std::uintptr_t>;
    qtHookData[AddQObject] = reinterpret_cast<quintptr>(&ObjectAdded);
    qtHookData[RemoveQObject] = reinterpret_cast<quintptr>(&ObjectRemoved);
    return true;
  }();
  return installed;
}

// Objects made on the program's thread and still alive, less the pooled
// threads' own thread objects, which the pool makes there too.
long long CountLiveObjects() {
  const std::lock_guard<std::mutex> lock(liveMutex);
  long long count = 0;
  for (const std::uintptr_t key : *liveObjects)
    count += qobject_cast<const QThread*>(ObjectOf(key)) == nullptr;
  return count;
}

}  // namespace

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
  if (CountingObjects()) census.liveObjects = CountLiveObjects();

  // Every widget is on the application's list, parented or not, so this
  // counts every about box in the process.
  for (const QWidget* widget : widgets)
    census.aboutBoxes += qobject_cast<const TInfoForm*>(widget) != nullptr;
  return census;
}

QString Describe(const ObjectCensus& census) {
  return QStringLiteral(
             "%1 top-level widgets, %2 widgets, %3 reachable objects, %4 objects made and not "
             "destroyed, %5 about boxes")
      .arg(census.topLevelWidgets)
      .arg(census.allWidgets)
      .arg(census.reachableObjects)
      .arg(census.liveObjects)
      .arg(census.aboutBoxes);
}
