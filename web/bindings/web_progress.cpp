#include "web/bindings/web_progress.h"

#include <utility>

#include "common/core/progress_text.h"
#include "web/bindings/browser_hooks.h"

// Przerwij, pressed while the browser had its turn, ends the run.
void WebProgress::Turn() {
  if (YieldToBrowser()) RequestStop();
}

namespace {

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
  for (const PlotMarks* marks : marks_) {
    std::vector<std::int32_t>& points = view.marks.emplace_back();
    MarkList sink(points);
    if (marks) marks->Marks(sink);
  }
  ShowRunProgress(view);
}

std::string WebProgress::Line(std::int64_t done, std::int64_t total) const {
  return ProgressLine(unit_, done, total);
}
