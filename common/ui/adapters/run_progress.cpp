#include "common/ui/adapters/run_progress.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <limits>
#include <optional>

#include "common/core/progress_text.h"
#include "common/ui/look/frames.h"
#include "common/ui/look/palette.h"
#include "common/ui/messages/message_boxes.h"
#include "common/ui/pacing/run_pacer.h"

namespace {
constexpr int BarSteps = 10000;
}  // namespace

RunProgress::RunProgress(QWidget& window, Views views, QString unit)
    : PacedProgress(EventsEvery),
      window_(window),
      views_(std::move(views)),
      unit_(std::move(unit)) {}

RunProgress::~RunProgress() = default;

void RunProgress::Begin() {
  running_ = true;
  StartAfresh();
}

void RunProgress::End() {
  running_ = false;
  StartAfresh();
  if (!box_) return;
  box_.reset();
  window_.setEnabled(true);
  if (focus_) focus_->setFocus();
  focus_.clear();
}

QString RunProgress::ProgressText(std::int64_t done, std::int64_t total) const {
  return QString::fromStdString(ProgressLine(unit_.toStdString(), done, total));
}

void RunProgress::Turn() { QCoreApplication::processEvents(); }

void RunProgress::RequestStop() {
  PacedProgress::RequestStop();
  if (pacer_) pacer_->Stop();
}

std::int64_t RunProgress::AskInterval() const {
  return pacer_ && pacer_->Pacing() ? 1 : DefaultInterval;
}

bool RunProgress::GoOn(std::int64_t done, std::int64_t total) {
  if (StopRequested() || !pacer_ || !pacer_->Pacing()) return PacedProgress::GoOn(done, total);
  pacer_->WaitForNext(done);
  RestartClock();
  return !StopRequested();
}

QRect RunProgress::BoxPlace(QRect mainFrame, QSize box, QRect desktop, int plotsBottom, int gap) {
  const auto within = [](int value, int low, int high) {
    return std::clamp(value, low, std::max(low, high));
  };
  const int centredLeft = within(mainFrame.center().x() - box.width() / 2, desktop.left(),
                                 desktop.right() + 1 - box.width());
  const int levelTop = within(mainFrame.bottom() + 1 - box.height(), desktop.top(),
                              desktop.bottom() + 1 - box.height());
  const QRect places[] = {
      {QPoint(centredLeft, mainFrame.bottom() + 1 + gap), box},
      {QPoint(mainFrame.right() + 1 + gap, levelTop), box},
      {QPoint(mainFrame.left() - gap - box.width(), levelTop), box},
      {QPoint(centredLeft, mainFrame.top() - gap - box.height()), box},
  };
  for (const QRect& place : places)
    if (desktop.contains(place)) return place;
  // Over the window: just below its plots, over the controls row, as far
  // as the desktop lets it.
  return {QPoint(centredLeft,
                 within(plotsBottom + 1, desktop.top(), desktop.bottom() + 1 - box.height())),
          box};
}

void RunProgress::Show(std::int64_t total) {
  // The window stops taking input before the box exists, so the box, its
  // child, stays enabled. The window's close request still reaches it and
  // stops the run, which a modal box would swallow.
  focus_ = window_.focusWidget();
  window_.setEnabled(false);
  if (keptEnabled_) keptEnabled_->setEnabled(true);
  box_ = std::make_unique<QProgressDialog>(
      QString(), QString::fromUtf8(StopCaption.data(), StopCaption.size()), 0, BarSteps, &window_);
  box_->setObjectName(QStringLiteral("RunProgress"));
  // A window of its own, which the main window's palette does not reach.
  UseLightPalette(*box_);
  box_->setWindowTitle(ApplicationTitle());
  box_->setAutoClose(false);
  box_->setAutoReset(false);
  // The box shows when this code shows it, never by itself.
  box_->setMinimumDuration(std::numeric_limits<int>::max());
  // Przerwij, a close request for the box and Escape (a rejection).
  QObject::connect(box_.get(), &QProgressDialog::canceled, box_.get(), [this] { RequestStop(); });
  QObject::connect(box_.get(), &QDialog::rejected, box_.get(), [this] { RequestStop(); });
  PlaceBox(total);
  box_->show();
}

void RunProgress::PlaceBox(std::int64_t total) {
  // Sized for the longest line it will show, so that it keeps its place.
  box_->setLabelText(ProgressText(total, total));
  box_->resize(box_->sizeHint());
  const QScreen* screen = window_.screen();
  if (!screen) return;
  const QRect mainFrame = window_.frameGeometry();
  // The box's own frame as the window manager will draw it, else one like
  // the main window's.
  const QMargins margins = ExpectedFrame(*box_).value_or(QMargins(
      window_.geometry().left() - mainFrame.left(), window_.geometry().top() - mainFrame.top(),
      mainFrame.right() - window_.geometry().right(),
      mainFrame.bottom() - window_.geometry().bottom()));
  const QRect frame = BoxPlace(mainFrame, box_->size().grownBy(margins),
                               screen->availableGeometry(), views_.plotsBottom());
  // The window inside the frame, which the manager builds round it: a
  // move would place a frame the platform may not know yet. (Set on the
  // widget, so that the dialog keeps this place instead of its own.)
  box_->setGeometry(QRect(frame.topLeft() + QPoint(margins.left(), margins.top()), box_->size()));
}

void RunProgress::Refresh(std::int64_t done, std::int64_t total) {
  box_->setLabelText(ProgressText(done, total));
  box_->setValue(total > 0 ? static_cast<int>(done * BarSteps / total) : 0);
  views_.refresh();
}
