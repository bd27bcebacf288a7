#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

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
  QStringList messages;  // texts of the message boxes answered

  // Clicks `infoButton` once and checks the opening it brings: exactly one
  // fresh box owned by `owner` (not the start-up instance), closed by its
  // button before its own timer ticked, and deleted by the time the
  // click returns. Returns what went wrong, or an empty text.
  QString OpenAndClose(QAbstractButton& infoButton, const QWidget& owner, const TInfoForm& startUpBox);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
