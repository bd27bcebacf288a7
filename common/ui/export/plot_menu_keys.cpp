/*
 * Opens the first plot menu from the keyboard and walks on through the others in a ring. Every
 * menu carries this object as its event filter, so the key typed in an open menu closes it and
 * opens its neighbour.
 */
#include "common/ui/export/plot_menu_keys.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>

#include "common/ui/export/plot_menu.h"
#include "common/ui/form/button_texts.h"

PlotMenuKeys::PlotMenuKeys(std::vector<PlotMenu*> menus, QObject* parent)
    : QObject(parent), menus_(std::move(menus)) {
  // An open menu has the keyboard: the window's key cannot reach it there.
  for (PlotMenu* menu : menus_) menu->Menu()->installEventFilter(this);
}

void PlotMenuKeys::OpenFirst() {
  if (!menus_.empty()) menus_.front()->PopUp();
}

bool PlotMenuKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const QKeySequence menuKey(QString::fromLatin1(keys::PlotMenu), QKeySequence::PortableText);
  if (QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()) != menuKey)
    return QObject::eventFilter(watched, event);
  for (std::size_t i = 0; i < menus_.size(); ++i) {
    if (menus_[i]->Menu() != watched) continue;
    // The remainder closes the ring: with two menus, i = 1 gives (1 + 1) % 2 = 0. A lone menu is
    // its own neighbour and stays open.
    PlotMenu* next = menus_[(i + 1) % menus_.size()];
    if (next != menus_[i]) {
      menus_[i]->Menu()->hide();
      next->PopUp();
    }
    return true;
  }
  return QObject::eventFilter(watched, event);
}
