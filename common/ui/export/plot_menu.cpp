#include "common/ui/export/plot_menu.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>

#include "common/ui/export/export_actions.h"
#include "common/ui/export/save_file_name.h"
#include "common/ui/look/button_texts.h"
#include "common/ui/look/palette.h"
#include "common/ui/messages/message_boxes.h"
#include "common/ui/widgets/plot_view.h"
#include "common/ui/widgets/raster_image.h"

namespace {

// Shown beside the item; the window's own key does the work, as a menu
// that is not open takes no keys.
void ShowKey(QAction* action, const char* key) {
  action->setShortcut(QKeySequence(QString::fromLatin1(key), QKeySequence::PortableText));
  action->setShortcutContext(Qt::WidgetShortcut);
}

}  // namespace

PlotMenu::PlotMenu(PlotView& view, const StateTable& table, std::shared_ptr<SaveFolders> folders)
    : QObject(&view),
      view_(view),
      table_(table),
      folders_(std::move(folders)),
      menu_(new QMenu(&view)) {
  menu_->setObjectName(QStringLiteral("plotMenu"));
  // A popup is a window of its own, which the main window's palette does
  // not reach.
  UseLightPalette(*menu_);
  // A click beside the open menu only closes it: on the plot it would
  // otherwise start a run.
  menu_->setAttribute(Qt::WA_NoMouseReplay);
  menu_->installEventFilter(this);
  const auto guarded = [this](void (PlotMenu::*item)()) {
    return [this, item] { RunGuarded(view_.window(), [this, item] { (this->*item)(); }); };
  };
  const auto add = [&](const char* text, const char* key, void (PlotMenu::*item)()) {
    QAction* action = menu_->addAction(QString::fromUtf8(text));
    ShowKey(action, key);
    connect(action, &QAction::triggered, this, guarded(item));
  };
  add(CopyImageText, keys::CopyPicture, &PlotMenu::CopyImage);
  add(SaveImageText, keys::SavePicture, &PlotMenu::SaveImage);
  add(SaveDataText, keys::SaveData, &PlotMenu::SaveData);

  view.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&view, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { menu_->popup(view_.mapToGlobal(at)); });
}

void PlotMenu::PopUp() {
  menu_->popup(view_.mapToGlobal(view_.rect().center()));
  const QList<QAction*> items = menu_->actions();
  if (!items.isEmpty()) menu_->setActiveAction(items.front());
}

bool PlotMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched == menu_ && event->type() == QEvent::KeyPress) {
    const QKeySequence typed(static_cast<QKeyEvent*>(event)->keyCombination());
    // An open menu has the keyboard: the window's key cannot reach it there.
    if (next_ &&
        typed == QKeySequence(QString::fromLatin1(keys::PlotMenu), QKeySequence::PortableText)) {
      if (next_ != this) {
        menu_->hide();
        next_->PopUp();
      }
      return true;
    }
    for (QAction* action : menu_->actions()) {
      if (action->shortcut().isEmpty() || action->shortcut() != typed || !action->isEnabled())
        continue;
      menu_->hide();
      action->trigger();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

void PlotMenu::CopyImage() { CopyPicture(RasterImage(view_.Raster())); }

void PlotMenu::SaveImage() { SavePicture(view_.window(), *folders_, RasterImage(view_.Raster())); }

void PlotMenu::SaveData() { ::SaveData(view_.window(), *folders_, table_); }
