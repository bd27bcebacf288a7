/*
 * Answers modal windows while the code that opened them is still blocked, and records what was
 * seen for the test to compare. An event filter on the application and a 10 ms timer both lead to
 * Poll, which first looks for a run to stop and then hands the active modal window to Answer, Meet
 * or the onDialog callback. OpenAndClose and ExpectMessages wrap an action, compare the records
 * from before and after it, and return an empty string on success or a description of the failure.
 */
#include "common/ui/testing/modal_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "common/ui/about/info_form.h"
#include "common/ui/widgets/plot_view.h"

ModalAnswerer::ModalAnswerer() {
  qApp->installEventFilter(this);
  poll_.setInterval(10);
  connect(&poll_, &QTimer::timeout, this, &ModalAnswerer::Poll);
  poll_.start();
}

ModalAnswerer::~ModalAnswerer() { qApp->removeEventFilter(this); }

std::vector<QString> ModalAnswerer::Texts() const {
  std::vector<QString> texts;
  for (const Box& box : boxes) texts.push_back(box.text);
  return texts;
}

// Only watches: returning false lets the event go on to its receiver. The queued call runs Poll
// after the show event has been handled, not in the middle of it.
bool ModalAnswerer::eventFilter(QObject* watched, QEvent* event) {
  // One non-spontaneous show per show() call: answer at once from inside
  // the box's modal loop instead of waiting for the next poll. A message
  // box the test looks at waits for the poll, so that the windows under
  // it have been painted by then.
  if (event->type() == QEvent::Show && !event->spontaneous() &&
      ((qobject_cast<QMessageBox*>(watched) && !onBox) || qobject_cast<TInfoForm*>(watched))) {
    QMetaObject::invokeMethod(this, &ModalAnswerer::Poll, Qt::QueuedConnection);
  }
  return false;
}

void ModalAnswerer::Poll() {
  // Comes before the search for a modal window, and is tried at each poll until a progress box has
  // been met.
  if (stopRuns && !progress.seen) StopRun();
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || !modal->isVisible()) return;
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    Answer(box);
    return;
  }
  // Polls go on while a dialog stays open, so one already met is skipped; otherwise an about box
  // left to its timer would be counted every 10 ms.
  if (modal == lastDialog_) return;
  lastDialog_ = modal;
  if (auto* about = qobject_cast<TInfoForm*>(modal)) {
    Meet(about);
    return;
  }
  if (onDialog) onDialog(modal);
}

void ModalAnswerer::Answer(QMessageBox* box) {
  ++messagesAnswered;
  // Recorded before the callback and the click, while the box still has its texts and geometry.
  boxes.push_back({box->windowTitle(), box->text(), box->icon(),
                   static_cast<int>(box->buttons().size()), box->geometry()});
  if (onBox) onBox(box);
  // A box without an OK button, such as one asking yes or no, is rejected instead.
  if (QAbstractButton* ok = box->button(QMessageBox::Ok))
    ok->click();
  else
    box->reject();
}

void ModalAnswerer::Meet(TInfoForm* box) {
  ++aboutBoxesShown;
  lastAboutBox = box;
  // Turns null when the box is deleted, while lastAboutBox keeps the bare address for comparing.
  lastAboutBoxAlive = box;
  lastAboutOwner = box->parentWidget();
  connect(box->Timer1, &QTimer::timeout, this, [this] { ++timerTicks; });
  if (onDialog) onDialog(box);
  // The callback may have closed or deleted the box already, so its existence is tested before
  // `box` is used again.
  if (closeAboutBoxes && lastAboutBoxAlive && box->isVisible()) {
    ++closeClicks;
    QTest::mouseClick(box->btnClose, Qt::LeftButton);
  }
}

// Only reached once the run lets events through, i.e. with its box up.
void ModalAnswerer::StopRun() {
  QProgressDialog* box = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    box = window->findChild<QProgressDialog*>(QStringLiteral("RunProgress"));
    if (box && box->isVisible()) break;
    // Drops a hidden box, so that after the loop a null pointer means that no progress box is
    // visible.
    box = nullptr;
  }
  if (!box) return;
  QWidget* window = box->parentWidget() ? box->parentWidget()->window() : box;
  // Set before the run is stopped, because the click or key below can let events through and bring
  // Poll here again.
  progress.seen = true;
  progress.title = box->windowTitle();
  progress.label = box->labelText();
  auto* cancel = box->findChild<QPushButton*>();
  progress.button = cancel ? cancel->text() : QString();
  progress.windowEnabled = window->isEnabled();
  progress.boxEnabled = box->isEnabled();
  progress.frame = box->frameGeometry();
  progress.plots.clear();
  // Panel positions are taken in global coordinates, like the box's frame, so the two can be
  // compared directly.
  for (const PlotView* view : window->findChildren<PlotView*>()) {
    const QWidget* panel = view->parentWidget();
    progress.plots.emplace_back(panel->mapToGlobal(QPoint(0, 0)), panel->size());
  }
  switch (*stopRuns) {
    case Stop::Przerwij:
      if (cancel) QTest::mouseClick(cancel, Qt::LeftButton);
      break;
    case Stop::Escape: QTest::keyClick(box, Qt::Key_Escape); break;
    case Stop::CloseWindow: window->close(); break;
  }
}

// Works with differences, so boxes met earlier do not matter: with 2 shown before the click, 3
// must be shown after it, and a count still at 2 is reported as "0 about boxes appeared".
QString ModalAnswerer::OpenAndClose(QAbstractButton& infoButton, const QWidget& owner,
                                    const TInfoForm& startUpBox) {
  const int shownBefore = aboutBoxesShown;
  const int clicksBefore = closeClicks;
  const int ticksBefore = timerTicks;
  const std::size_t messagesBefore = boxes.size();
  QTest::mouseClick(&infoButton, Qt::LeftButton);
  if (boxes.size() != messagesBefore) {
    const QString text = boxes.back().text;
    // Takes the unexpected message out of the record, which is then as long as before the click.
    boxes.resize(messagesBefore);
    return QStringLiteral("a message box came up: ") + text;
  }
  if (aboutBoxesShown != shownBefore + 1)
    return QStringLiteral("%1 about boxes appeared").arg(aboutBoxesShown - shownBefore);
  if (lastAboutBox == &startUpBox) return QStringLiteral("the start-up about box was shown");
  if (lastAboutOwner != &owner)
    return QStringLiteral("the about box is not owned by the main window");
  if (closeClicks != clicksBefore + 1) return QStringLiteral("the close button was not clicked");
  if (timerTicks != ticksBefore) return QStringLiteral("the about box was closed by its timer");
  // A pointer that is not null here means that the box outlived its closing.
  if (!lastAboutBoxAlive.isNull()) {
    return lastAboutBoxAlive->isVisible() ? QStringLiteral("the about box is still shown")
                                          : QStringLiteral("the about box was hidden, not deleted");
  }
  return {};
}

// Order and repeats matter: expecting [A] when A came up twice gives "message boxes [A | A]
// instead of [A]".
QString ModalAnswerer::ExpectMessages(const std::function<void()>& action,
                                      const QStringList& expected) {
  const std::size_t before = boxes.size();
  action();
  QStringList brought;
  for (std::size_t i = before; i < boxes.size(); ++i) brought << boxes[i].text;
  // Removes the messages judged here, so a later check of `boxes` sees only the others.
  boxes.resize(before);
  if (brought == expected) return {};
  return QStringLiteral("message boxes [%1] instead of [%2]")
      .arg(brought.join(QStringLiteral(" | ")), expected.join(QStringLiteral(" | ")));
}
