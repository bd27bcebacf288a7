#include "web/bindings/web_progress.h"

#include <algorithm>

#include "common/core/learning_figures.h"
#include "common/core/plot_marks.h"
#include "common/core/progress_text.h"
#include "common/core/sample_figures.h"
#include "web/bindings/browser_hooks.h"

namespace {
// The figures as "label: value" lines, as the desktop's panel shows them.
class FigureLines final : public FigureSink {
 public:
  void Figure(std::string_view label, std::string_view value) override {
    if (!text.empty()) text += '\n';
    text.append(label).append(": ").append(value);
  }
  std::string text;
};

class MarkList final : public MarkSink {
 public:
  void Mark(std::int32_t x, std::int32_t y) override {
    points.push_back(x);
    points.push_back(y);
  }
  std::vector<std::int32_t> points;
};
}  // namespace

void WebProgress::Begin() {
  stopRequested_ = false;
  shown_ = false;
  start_ = Clock::now();
  pacing_ = sample_ && PacedRunAsked();
  due_ = start_;
  nextShow_ = start_;
  nextAnnounce_ = start_;
}

bool WebProgress::WaitPaced(std::int64_t done, std::int64_t total) {
  bool shown = false;
  for (;;) {
    const PaceRequest request = TakePaceRequest();
    const Clock::time_point now = Clock::now();
    if (request.mode == PaceRequest::Finish) {
      // The rest at once; its box only if that still takes a second.
      pacing_ = false;
      start_ = now;
      return true;
    }
    if (request.mode == PaceRequest::Stop) {
      stopRequested_ = true;
      return false;
    }
    const bool playing = request.mode == PaceRequest::Play;
    if (!shown && (!playing || now >= nextShow_)) {
      shown = true;
      nextShow_ = now + PacedShowEvery;
      const bool announce = !playing || now >= nextAnnounce_;
      if (announce && playing) nextAnnounce_ = now + AnnounceEvery;
      FigureLines lines;
      sample_->Details(lines);
      MarkList marks;
      sample_->Marks(marks);
      ShowPacedSample(done, total, plots_, lines.text, sample_->SpokenSample(), announce,
                      marks.points);
    }
    if (!playing) {
      if (request.granted) return true;
      SleepInBrowser(10);
      due_ = Clock::now();
      continue;
    }
    const Clock::duration period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) /
        std::clamp(request.perSecond, 1, 1000);
    if (now >= due_) {
      due_ = std::max(due_ + period, now - MostBehind);
      if (now >= nextYield_) {
        SleepInBrowser(0);
        nextYield_ = Clock::now() + YieldEvery;
      }
      return true;
    }
    SleepInBrowser(static_cast<int>(
        std::max<long long>(1, std::chrono::ceil<std::chrono::milliseconds>(due_ - now).count())));
  }
}

bool WebProgress::GoOn(std::int64_t done, std::int64_t total) {
  if (stopRequested_) return false;
  if (pacing_) return WaitPaced(done, total);
  const Clock::time_point now = Clock::now();
  if (!shown_) {
    if (now - start_ < ShowAfter) return true;
    shown_ = true;
    nextRefresh_ = now;
    nextYield_ = now;
  }
  if (now >= nextRefresh_) {
    nextRefresh_ = now + RefreshEvery;
    ShowRunProgress(done, total, Line(done, total), plots_);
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
