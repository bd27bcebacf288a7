#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/core/learning_figures.h"
#include "common/core/paced_progress.h"
#include "common/core/plot_marks.h"

class SampleFigures;

// The page's side of a long run, as the desktop's: for the first second only
// the clock is looked at; then the page is told how far the run is (its box,
// plots, marks and figures refreshed every RefreshEvery, as the desktop's
// window refreshes them) and the browser gets its turn every
// YieldEvery, so the page never freezes and Przerwij can end the run after
// the sample in progress. A run the page asked to pace asks after every
// sample and waits here, as the page steps or plays it.
class WebProgress final : public PacedProgress {
 public:
  static constexpr Clock::duration YieldEvery = std::chrono::milliseconds(25);
  // As the desktop's pacer: shown at most this often while playing, a pace
  // the browser cannot keep not made up later, and a screen reader told of
  // a played sample now and then.
  static constexpr Clock::duration PacedShowEvery = std::chrono::milliseconds(40);
  static constexpr Clock::duration MostBehind = std::chrono::milliseconds(100);
  static constexpr Clock::duration AnnounceEvery = std::chrono::seconds(5);

  explicit WebProgress(std::string_view unit) : PacedProgress(YieldEvery), unit_(unit) {}

  void Begin();
  // The rasters the page refreshes with the box.
  void ShowPlot(const std::uint32_t* pixels) {
    plots_.push_back(pixels);
    marks_.push_back(nullptr);
  }
  // The figures the page refreshes with the box; must outlive this.
  void ShowFigures(const LearningFigures& figures) { figures_ = &figures; }
  // What the page marks over plot `plot` during the run; must outlive this.
  void MarkPlot(std::size_t plot, const PlotMarks& marks) { marks_.at(plot) = &marks; }
  // What the page draws over the plots, asked afresh at each refresh.
  void ShowLines(std::function<std::vector<double>()> lines) { lines_ = std::move(lines); }
  // What a paced run shows of each sample; must outlive this.
  void ShowSample(const SampleFigures& sample) { sample_ = &sample; }
  bool GoOn(std::int64_t done, std::int64_t total) override;
  std::int64_t AskInterval() const override { return pacing_ ? 1 : DefaultInterval; }
  std::string Line(std::int64_t done, std::int64_t total) const;

 private:
  void Show(std::int64_t) override {}
  void Refresh(std::int64_t done, std::int64_t total) override;
  void Turn() override;
  // A paced run's wait after a sample: false when the page stopped it.
  bool WaitPaced(std::int64_t done, std::int64_t total);

  std::string unit_;
  std::vector<const std::uint32_t*> plots_;
  std::vector<const PlotMarks*> marks_;
  const LearningFigures* figures_ = nullptr;
  std::function<std::vector<double>()> lines_;
  const SampleFigures* sample_ = nullptr;
  bool pacing_ = false;
  Clock::time_point due_{};
  Clock::time_point nextShow_{};
  Clock::time_point nextAnnounce_{};
  Clock::time_point nextYield_{};
};
