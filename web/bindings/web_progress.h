#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "common/core/progress_sink.h"

class SampleFigures;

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
  // As the desktop's pacer: shown at most this often while playing, a pace
  // the browser cannot keep not made up later, and a screen reader told of
  // a played sample now and then.
  static constexpr Clock::duration PacedShowEvery = std::chrono::milliseconds(40);
  static constexpr Clock::duration MostBehind = std::chrono::milliseconds(100);
  static constexpr Clock::duration AnnounceEvery = std::chrono::seconds(5);

  explicit WebProgress(std::string_view unit) : unit_(unit) {}

  void Begin();
  // The rasters the page refreshes with the box.
  void ShowPlot(const std::uint32_t* pixels) { plots_.push_back(pixels); }
  // What a paced run shows of each sample; must outlive this.
  void ShowSample(const SampleFigures& sample) { sample_ = &sample; }
  bool GoOn(std::int64_t done, std::int64_t total) override;
  std::int64_t AskInterval() const override { return pacing_ ? 1 : DefaultInterval; }
  std::string Line(std::int64_t done, std::int64_t total) const;

 private:
  // A paced run's wait after a sample: false when the page stopped it.
  bool WaitPaced(std::int64_t done, std::int64_t total);

  std::string unit_;
  const SampleFigures* sample_ = nullptr;
  bool pacing_ = false;
  Clock::time_point due_{};
  Clock::time_point nextShow_{};
  Clock::time_point nextAnnounce_{};
  std::vector<const std::uint32_t*> plots_;
  bool stopRequested_ = false;
  bool shown_ = false;
  Clock::time_point start_{};
  Clock::time_point nextRefresh_{};
  Clock::time_point nextYield_{};
};
