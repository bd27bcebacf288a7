#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class QAbstractButton;
class QEvent;
class QWidget;
class TInfoForm;

// Closes every about box by a click on its close button as soon as the box
// has been shown, from a zero-delay call inside the box's own modal loop,
// so a long series of openings spends no time waiting. Any message box that
// comes up instead is recorded and answered with OK, so that a surprise
// cannot hold a test up.
class AboutBoxCloser final : public QObject {
 public:
  AboutBoxCloser();
  ~AboutBoxCloser() override;

  int shown = 0;         // about boxes that appeared
  int closeClicks = 0;   // clicks made on their close buttons
  int timerTicks = 0;    // ticks of their timers while they were shown
  // The box that appeared last: its address (kept for comparisons, never
  // followed) and a guard that turns null once the box is deleted.
  const TInfoForm* lastBox = nullptr;
  QPointer<TInfoForm> lastBoxAlive;
  const QWidget* lastOwner = nullptr;
  // Message boxes answered, and the text of the last; a long soak keeps no
  // list that grows with every box.
  int messagesAnswered = 0;
  QString lastMessage;

  // Clicks `infoButton` once and checks the opening it brings: exactly one
  // fresh box owned by `owner` (not the start-up instance), closed by its
  // button before its own timer ticked, and deleted by the time the
  // click returns. Returns what went wrong, or an empty text.
  QString OpenAndClose(QAbstractButton& infoButton, const QWidget& owner, const TInfoForm& startUpBox);

  // Runs `action` and checks that the message boxes it brought up, each
  // answered with OK, had exactly the texts `expected`, in that order.
  // Returns what went wrong, or an empty text.
  QString ExpectMessages(const std::function<void()>& action, const QStringList& expected);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QStringList* collecting_ = nullptr;  // where ExpectMessages gathers texts
};
