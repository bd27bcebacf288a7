/*
 * Tells the page how a long run is going and gives the browser its turn, in one of two ways that
 * Begin chooses. An unpaced run is left to PacedProgress, with Refresh and Turn supplied here; a
 * paced one is held in WaitPaced until the page lets it go on. Begin must come before the first
 * GoOn, since it sets the deadlines WaitPaced compares with the clock. A request to finish turns a
 * paced run into an unpaced one.
 */
#include "web/bindings/web_progress.h"

#include <algorithm>
#include <utility>

#include "common/core/progress_text.h"
#include "common/core/sample_figures.h"
#include "web/bindings/browser_hooks.h"

void WebProgress::Begin() {
  StartAfresh();
  // WaitPaced needs sample_, so a run without one goes unpaced even when the page asked.
  pacing_ = sample_ && PacedRunAsked();
  const Clock::time_point now = Clock::now();
  due_ = now;
  nextShow_ = now;
  nextAnnounce_ = now;
  nextYield_ = now;
}

bool WebProgress::GoOn(std::int64_t done, std::int64_t total) {
  if (pacing_ && !StopRequested()) return WaitPaced(done, total);
  return PacedProgress::GoOn(done, total);
}

// Przerwij, pressed while the browser had its turn, ends the run.
void WebProgress::Turn() {
  if (YieldToBrowser()) RequestStop();
}

namespace {

// Collects points flat: marks (3, 4) and (5, 6) become 3, 4, 5, 6.
class MarkList final : public MarkSink {
 public:
  explicit MarkList(std::vector<std::int32_t>& points) : points_(points) {}
  void Mark(std::int32_t x, std::int32_t y) override {
    points_.push_back(x);
    points_.push_back(y);
  }

 private:
  std::vector<std::int32_t>& points_;
};

}  // namespace

// Everything is read here, between two samples, where the run's state is
// whole: the page may not ask the core while the run waits.
void WebProgress::Refresh(std::int64_t done, std::int64_t total) {
  RunView view{
      done, total, Line(done, total), plots_, {}, {}, lines_ ? lines_() : std::vector<double>{}};
  if (figures_) {
    FigureList list;
    figures_->Figures(list);
    view.figures = std::move(list.lines);
  }
  // A plot without marks still gets an empty list, so that marks and plots share an index.
  for (const PlotMarks* marks : marks_) {
    std::vector<std::int32_t>& points = view.marks.emplace_back();
    MarkList sink(points);
    if (marks) marks->Marks(sink);
  }
  ShowRunProgress(view);
}

bool WebProgress::WaitPaced(std::int64_t done, std::int64_t total) {
  bool shown = false;
  for (;;) {
    const PaceRequest request = TakePaceRequest();
    const Clock::time_point now = Clock::now();
    if (request.mode == PaceRequest::Finish) {
      // The rest at once; its box only if that still takes a second.
      pacing_ = false;
      RestartClock();
      return true;
    }
    if (request.mode == PaceRequest::Stop) {
      RequestStop();
      return false;
    }
    const bool playing = request.mode == PaceRequest::Play;
    // Shown once per wait: while stepping, the loop comes round about every 10 ms and would
    // otherwise send the same sample again.
    if (!shown && (!playing || now >= nextShow_)) {
      shown = true;
      nextShow_ = now + PacedShowEvery;
      const bool announce = !playing || now >= nextAnnounce_;
      if (announce && playing) nextAnnounce_ = now + AnnounceEvery;
      std::vector<std::int32_t> points;
      MarkList marks(points);
      sample_->Marks(marks);
      ShowPacedSample(done, total, plots_, DetailLines(*sample_), sample_->SpokenSample(), announce,
                      points);
    }
    if (!playing) {
      if (request.granted) return true;
      SleepInBrowser(10);
      // Time spent paused does not count as delay when play resumes.
      due_ = Clock::now();
      continue;
    }
    const Clock::duration period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) /
        std::clamp(request.perSecond, 1, 1000);
    if (now >= due_) {
      // With a period of 10 ms and due_ 250 ms behind, now - 240 ms is raised to now - 100 ms, so
      // the backlog is cut.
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

std::string WebProgress::Line(std::int64_t done, std::int64_t total) const {
  return ProgressLine(unit_, done, total);
}
