#include "web/bindings/web_progress.h"

#include "common/core/progress_text.h"
#include "web/bindings/browser_hooks.h"

void WebProgress::Begin() {
  stopRequested_ = false;
  shown_ = false;
  start_ = Clock::now();
}

bool WebProgress::GoOn(std::int64_t done, std::int64_t total) {
  if (stopRequested_) return false;
  const Clock::time_point now = Clock::now();
  if (!shown_) {
    if (now - start_ < ShowAfter) return true;
    shown_ = true;
    nextRefresh_ = now;
    nextYield_ = now;
  }
  if (now >= nextRefresh_) {
    nextRefresh_ = now + RefreshEvery;
    ShowRunProgress(done, total, Line(done, total), plots_,
                    lines_ ? lines_() : std::vector<double>{});
  }
  if (now >= nextYield_) {
    if (YieldToBrowser()) stopRequested_ = true;
    nextYield_ = Clock::now() + YieldEvery;
  }
  return !stopRequested_;
}

std::string WebProgress::Line(std::int64_t done, std::int64_t total) const {
  return ProgressLine(unit_, done, total);
}
