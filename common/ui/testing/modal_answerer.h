#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

class QAbstractButton;
class TInfoForm;

// Answers whatever an action brings up while a test drives the windows,
// for as long as it lives: each message box is recorded and its OK button
// pressed; each about box goes to `onDialog` and, with `closeAboutBoxes`,
// is closed by its button; other modal dialogs go to `onDialog`, once each;
// a run's progress box, with `stopRuns` set, is noted and ended that way.
// Message and about boxes are answered from a zero-delay call inside their
// own modal loop, so a long series of them spends no time waiting.
class ModalAnswerer final : public QObject {
 public:
  struct Box {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    int buttonCount;
    QRect geometry;
  };
  enum class Stop { Przerwij, Escape, CloseWindow };
  // What the progress box showed when it came up.
  struct ProgressBox {
    bool seen = false;
    QString title;
    QString label;
    QString button;
    bool windowEnabled = true;  // whether the window took input under the box
    bool boxEnabled = false;
    QRect frame;               // on the screen, title bar included
    std::vector<QRect> plots;  // the window's plot panels on the screen
  };

  ModalAnswerer();
  ~ModalAnswerer() override;

  std::vector<Box> boxes;
  std::function<void(QWidget*)> onDialog;
  // Called with each message box while it is open, before OK is pressed.
  std::function<void(QMessageBox*)> onBox;
  bool closeAboutBoxes = false;
  std::optional<Stop> stopRuns;

  int messagesAnswered = 0;
  int aboutBoxesShown = 0;
  int closeClicks = 0;  // on the about boxes' buttons
  int timerTicks = 0;   // of the about boxes' timers while they were shown
  // The about box that appeared last: its address (kept for comparisons,
  // never followed), a guard that turns null once it is deleted, its owner.
  const TInfoForm* lastAboutBox = nullptr;
  QPointer<TInfoForm> lastAboutBoxAlive;
  const QWidget* lastAboutOwner = nullptr;
  ProgressBox progress;

  std::vector<QString> Texts() const;

  // Clicks `infoButton` once and checks the opening it brings: exactly one
  // fresh about box owned by `owner` (not the start-up instance), closed by
  // its button before its own timer ticked, and deleted by the time the
  // click returns. Returns what went wrong, or an empty text.
  QString OpenAndClose(QAbstractButton& infoButton, const QWidget& owner,
                       const TInfoForm& startUpBox);

  // Runs `action` and checks that the message boxes it brought up had
  // exactly the texts `expected`, in that order; forgets them afterwards,
  // so a long soak keeps no list that grows. Returns what went wrong, or
  // an empty text.
  QString ExpectMessages(const std::function<void()>& action, const QStringList& expected);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Poll();
  void Answer(QMessageBox* box);
  void Meet(TInfoForm* box);
  void StopRun();

  QTimer poll_;
  QPointer<QWidget> lastDialog_;
};
