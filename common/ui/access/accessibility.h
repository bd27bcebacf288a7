#pragma once

#include <QString>
#include <QWidget>

// Gives the programs' own widgets the roles a screen reader expects: a
// plain top-level widget is a window (a frame, not a filler), a plot is a
// picture, and the result announcer a notification. Installed once; later
// calls do nothing. Needs the application object.
void InstallAccessibleRoles();

// Tells a screen reader the result of an action: an object of no size in
// the main window (so nothing on the screen changes) whose accessible name
// is the result, announced by a name-change event and by appearing anew,
// as a notification does.
class ResultAnnouncer final : public QWidget {
  Q_OBJECT

 public:
  explicit ResultAnnouncer(QWidget& window);

  // Announces `text`, also when it is the same as the last one.
  void Announce(const QString& text);
};
