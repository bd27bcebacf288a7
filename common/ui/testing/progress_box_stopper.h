#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QWidget;

// Waits, while a test's long run goes on, for the run's progress box over
// `window`, notes what it shows and then ends the run the way `how` says.
// Its timer fires only once the run lets events through, i.e. with the box up.
class ProgressBoxStopper final : public QObject {
 public:
  enum class How { Przerwij, Escape, CloseWindow };

  explicit ProgressBoxStopper(QWidget& window, How how = How::Przerwij);

  bool seen = false;
  QString title;
  QString label;
  QString button;
  bool windowEnabled = true;  // whether the window took input under the box
  bool boxEnabled = false;

 private:
  void Poll();

  QWidget& window_;
  How how_;
  QTimer poll_;
};
