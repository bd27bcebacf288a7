#pragma once

#include <QString>
#include <QWidget>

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
