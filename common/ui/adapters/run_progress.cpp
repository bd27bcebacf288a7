#include "common/ui/adapters/run_progress.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QWidget>

#include "common/ui/form/light_palette.h"
#include "common/ui/messages/application_title.h"
#include "common/ui/widgets/plot_view.h"

namespace {
constexpr int BarSteps = 10000;
}  // namespace

RunProgress::RunProgress(QWidget& window, QString unit) : window_(window), unit_(std::move(unit)) {}

RunProgress::~RunProgress() = default;

void RunProgress::Begin() {
  running_ = true;
  stopRequested_ = false;
  start_ = Clock::now();
}

void RunProgress::End() {
  running_ = false;
  if (!box_) return;
  box_.reset();
  window_.setEnabled(true);
  if (focus_) focus_->setFocus();
  focus_.clear();
}

QString RunProgress::ProgressText(std::int64_t done, std::int64_t total) const {
  // Plain decimals, as the fields and reports write numbers.
  return QStringLiteral("%1: %2 z %3").arg(unit_, QString::number(done), QString::number(total));
}

bool RunProgress::GoOn(std::int64_t done, std::int64_t total) {
  if (stopRequested_) return false;
  const Clock::time_point now = Clock::now();
  if (!box_) {
    // Until the second has passed nothing but the clock is looked at.
    if (now - start_ < ShowAfter) return true;
    OpenBox();
    nextRefresh_ = now;
    nextEvents_ = now;
  }
  if (now >= nextRefresh_) {
    nextRefresh_ = now + RefreshEvery;
    ShowProgress(done, total);
  }
  if (now >= nextEvents_) {
    nextEvents_ = now + EventsEvery;
    QCoreApplication::processEvents();
  }
  return !stopRequested_;
}

void RunProgress::OpenBox() {
  // The window stops taking input before the box exists, so the box, its
  // child, stays enabled. The window's close request still reaches it and
  // stops the run, which a modal box would swallow.
  focus_ = window_.focusWidget();
  window_.setEnabled(false);
  box_ = std::make_unique<QProgressDialog>(QString(), QStringLiteral("Przerwij"), 0, BarSteps,
                                           &window_);
  box_->setObjectName(QStringLiteral("RunProgress"));
  // A window of its own, which the main window's palette does not reach.
  UseLightPalette(*box_);
  box_->setWindowTitle(ApplicationTitle());
  box_->setAutoClose(false);
  box_->setAutoReset(false);
  box_->setMinimumDuration(0);
  // Przerwij, a close request for the box and Escape (a rejection).
  QObject::connect(box_.get(), &QProgressDialog::canceled, box_.get(), [this] { RequestStop(); });
  QObject::connect(box_.get(), &QDialog::rejected, box_.get(), [this] { RequestStop(); });
  box_->show();
}

void RunProgress::ShowProgress(std::int64_t done, std::int64_t total) {
  box_->setLabelText(ProgressText(done, total));
  box_->setValue(total > 0 ? static_cast<int>(done * BarSteps / total) : 0);
  for (PlotView* view : window_.findChildren<PlotView*>()) view->Refresh();
  if (onRefresh_) onRefresh_();
}
