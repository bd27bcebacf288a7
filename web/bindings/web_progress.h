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

// The page's side of a long run, as the desktop's: for the first second only
// the clock is looked at; then the page is told how far the run is (its box,
// plots, marks and figures refreshed every RefreshEvery, as the desktop's
// window refreshes them) and the browser gets its turn every
// YieldEvery, so the page never freezes and Przerwij can end the run after
// the sample in progress.
class WebProgress final : public PacedProgress {
 public:
  static constexpr Clock::duration YieldEvery = std::chrono::milliseconds(25);

  explicit WebProgress(std::string_view unit) : PacedProgress(YieldEvery), unit_(unit) {}

  void Begin() { StartAfresh(); }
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
  std::string Line(std::int64_t done, std::int64_t total) const;

 private:
  void Show(std::int64_t) override {}
  void Refresh(std::int64_t done, std::int64_t total) override;
  void Turn() override;

  std::string unit_;
  std::vector<const std::uint32_t*> plots_;
  std::vector<const PlotMarks*> marks_;
  const LearningFigures* figures_ = nullptr;
  std::function<std::vector<double>()> lines_;
};
