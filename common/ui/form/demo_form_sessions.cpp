/*
 * Saves the program's state as a session and loads one back, from items in the plot menus and from
 * window keys. Item and key share one lambda, which holds its own copy of the hooks. The items
 * reach only menus that already exist, so OfferPlotMenus has to run first.
 */
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>

#include "common/core/session_file.h"
#include "common/ui/export/session_actions.h"
#include "common/ui/form/demo_form.h"
#include "common/ui/look/button_texts.h"
#include "common/ui/messages/message_boxes.h"

void DemoForm::OfferSessions(const SessionHooks& hooks) {
  const auto save = [this, hooks] {
    // The hook runs before SaveSessionFile is entered, so if it throws, nothing is saved.
    RunGuarded(this, [&] { SaveSessionFile(this, *saveFolders_, hooks.save()); });
  };
  const auto load = [this, hooks] {
    const std::optional<std::string> text = ReadSessionFile(this, *saveFolders_);
    if (!text) return;
    QString refusal;
    bool loaded = false;
    // A refusal is caught inside the guard to get its own message afterwards; any other exception
    // passes on to the guard and leaves `loaded` false.
    RunGuarded(this, [&] {
      try {
        hooks.load(*text);
        loaded = true;
      } catch (const session::Refused& refused) {
        refusal = QString::fromUtf8(refused.what());
      }
    });
    if (!refusal.isEmpty()) ShowSessionRefused(this, refusal);
    if (!loaded) return;
    // The item follows the look the session brought.
    if (auto* safe = findChild<QAction*>(QStringLiteral("safeColours")))
      safe->setChecked(hooks.safeColours());
    // Shows the loaded pictures and figures as after any action.
    RunAction([] {});
  };
  const auto item = [this](const char* text, const char* key, const char* name) {
    auto* action = new QAction(QString::fromUtf8(text), this);
    action->setObjectName(QString::fromLatin1(name));
    // Shown beside the item; the window's key does the work.
    action->setShortcut(QKeySequence(QString::fromLatin1(key), QKeySequence::PortableText));
    // A wider context could let the key match both this action and the window's shortcut, and Qt
    // activates neither when a key is ambiguous.
    action->setShortcutContext(Qt::WidgetShortcut);
    return action;
  };
  QAction* saveItem = item(session_items::SaveText, keys::SaveSession, "saveSession");
  QAction* loadItem = item(session_items::LoadText, keys::LoadSession, "loadSession");
  connect(saveItem, &QAction::triggered, this, save);
  connect(loadItem, &QAction::triggered, this, load);
  for (QMenu* menu : findChildren<QMenu*>(QStringLiteral("plotMenu"))) {
    menu->addSeparator();
    menu->addAction(saveItem);
    menu->addAction(loadItem);
  }
  connect(AddWindowKey(keys::SaveSession), &QShortcut::activated, this, save);
  connect(AddWindowKey(keys::LoadSession), &QShortcut::activated, this, load);
}
