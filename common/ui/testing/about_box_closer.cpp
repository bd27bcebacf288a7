/*
 * Watches the whole application's events so that modal boxes opened in a test are closed without a
 * user. The event filter counts each box as it is shown and queues the call that closes it; the
 * counters and pointers it leaves behind are the evidence for the checks. OpenAndClose compares
 * them before and after one click, and ExpectMessages lends the filter a list to fill while an
 * action runs.
 */
#include "common/ui/testing/about_box_closer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "common/ui/about/info_form.h"

// A filter on the application object sees the events of its widgets, so that object must exist
// before this one and outlive it.
AboutBoxCloser::AboutBoxCloser() { qApp->installEventFilter(this); }

AboutBoxCloser::~AboutBoxCloser() { qApp->removeEventFilter(this); }

bool AboutBoxCloser::eventFilter(QObject* watched, QEvent* event) {
  // One non-spontaneous show per show() call.
  if (event->type() != QEvent::Show || event->spontaneous()) return false;
  if (auto* box = qobject_cast<TInfoForm*>(watched)) {
    ++shown;
    lastBox = box;
    lastBoxAlive = box;
    lastOwner = box->parentWidget();
    connect(box->Timer1, &QTimer::timeout, this, [this] { ++timerTicks; });
    // Queued with the box as context: it runs in the box's modal loop, and
    // not at all if the box is gone by then.
    QMetaObject::invokeMethod(
        box,
        [this, box] {
          ++closeClicks;
          QTest::mouseClick(box->btnClose, Qt::LeftButton);
        },
        Qt::QueuedConnection);
  } else if (auto* message = qobject_cast<QMessageBox*>(watched)) {
    ++messagesAnswered;
    lastMessage = message->text();
    if (collecting_) *collecting_ << lastMessage;
    // Queued because the show event comes before the box's modal loop runs; the answer has to
    // arrive inside that loop.
    QMetaObject::invokeMethod(
        message,
        [message] {
          // A box without an OK button is rejected instead, so it closes too.
          if (QAbstractButton* ok = message->button(QMessageBox::Ok)) ok->click();
          else message->reject();
        },
        Qt::QueuedConnection);
  }
  return false;
}

QString AboutBoxCloser::OpenAndClose(QAbstractButton& infoButton, const QWidget& owner,
                                     const TInfoForm& startUpBox) {
  // Only differences count, so earlier openings do not matter: `shown` going from 4 to 6 reports 2
  // boxes.
  const int shownBefore = shown;
  const int clicksBefore = closeClicks;
  const int ticksBefore = timerTicks;
  const int messagesBefore = messagesAnswered;
  QTest::mouseClick(&infoButton, Qt::LeftButton);
  if (messagesAnswered != messagesBefore) return QStringLiteral("a message box came up: ") + lastMessage;
  if (shown != shownBefore + 1) return QStringLiteral("%1 about boxes appeared").arg(shown - shownBefore);
  if (lastBox == &startUpBox) return QStringLiteral("the start-up about box was shown");
  if (lastOwner != &owner) return QStringLiteral("the about box is not owned by the main window");
  if (closeClicks != clicksBefore + 1) return QStringLiteral("the close button was not clicked");
  if (timerTicks != ticksBefore) return QStringLiteral("the about box was closed by its timer");
  // The guard is still set only if the box was not deleted; visibility then tells a box left open
  // from one merely hidden.
  if (!lastBoxAlive.isNull()) {
    return lastBoxAlive->isVisible() ? QStringLiteral("the about box is still shown")
                                     : QStringLiteral("the about box was hidden, not deleted");
  }
  return {};
}

QString AboutBoxCloser::ExpectMessages(const std::function<void()>& action, const QStringList& expected) {
  QStringList brought;
  // Points at a local list, so it must be cleared before returning; boxes shown after `action`
  // returns are answered but not gathered.
  collecting_ = &brought;
  action();
  collecting_ = nullptr;
  if (brought == expected) return {};
  return QStringLiteral("message boxes [%1] instead of [%2]")
      .arg(brought.join(QStringLiteral(" | ")), expected.join(QStringLiteral(" | ")));
}
