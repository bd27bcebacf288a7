#pragma once

#include <chrono>
#include <cstdint>

#include "common/core/progress_sink.h"

// How a front end watches a long run. For the first second only the clock
// is looked at, so that a quick run looks as if nobody watched it; then the
// front end shows its box, refreshes it and the plots every RefreshEvery and
// gives its own events a turn every `turnEvery`, the time of the turn itself
// not counted.
class PacedProgress : public ProgressSink {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration ShowAfter = std::chrono::seconds(1);
  static constexpr Clock::duration RefreshEvery = std::chrono::milliseconds(100);

  bool GoOn(std::int64_t done, std::int64_t total) override;
  // Ends the run at its next question.
  virtual void RequestStop() { stopRequested_ = true; }

 protected:
  explicit PacedProgress(Clock::duration turnEvery) : turnEvery_(turnEvery) {}

  // A run begins or ends: the clock starts again, nothing is shown and no
  // stop is asked for.
  void StartAfresh();
  // The first second starts again from now: a run whose watcher held it
  // sample by sample shows its box only if the rest still takes a second.
  void RestartClock() { start_ = Clock::now(); }
  bool StopRequested() const { return stopRequested_; }

 private:
  // The first second is over; `total` samples make the run.
  virtual void Show(std::int64_t total) = 0;
  virtual void Refresh(std::int64_t done, std::int64_t total) = 0;
  virtual void Turn() = 0;

  Clock::duration turnEvery_;
  bool stopRequested_ = false;
  bool shown_ = false;
  Clock::time_point start_ = Clock::now();
  Clock::time_point nextRefresh_{};
  Clock::time_point nextTurn_{};
};
