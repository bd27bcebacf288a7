#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/core/progress_sink.h"

// The page's side of a long run, as the desktop's: for the first second only
// the clock is looked at; then the page is told how far the run is (its box
// and plots refreshed every RefreshEvery) and the browser gets its turn every
// YieldEvery, so the page never freezes and Przerwij can end the run after
// the sample in progress.
class WebProgress final : public ProgressSink {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration ShowAfter = std::chrono::seconds(1);
  static constexpr Clock::duration RefreshEvery = std::chrono::milliseconds(100);
  static constexpr Clock::duration YieldEvery = std::chrono::milliseconds(25);

  explicit WebProgress(std::string_view unit) : unit_(unit) {}

  void Begin();
  // The rasters the page refreshes with the box.
  void ShowPlot(const std::uint32_t* pixels) { plots_.push_back(pixels); }
  // What the page draws over the plots, asked afresh at each refresh.
  void ShowLines(std::function<std::vector<double>()> lines) { lines_ = std::move(lines); }
  bool GoOn(std::int64_t done, std::int64_t total) override;
  std::string Line(std::int64_t done, std::int64_t total) const;

 private:
  std::string unit_;
  std::vector<const std::uint32_t*> plots_;
  std::function<std::vector<double>()> lines_;
  bool stopRequested_ = false;
  bool shown_ = false;
  Clock::time_point start_{};
  Clock::time_point nextRefresh_{};
  Clock::time_point nextYield_{};
};
