#pragma once

#include <cstdint>

// Whoever watches a run: told how far it is, asked whether it goes on. The
// run asks only now and then (see ProgressTicker), so a sink may take its
// time over an answer, show something, or look at a clock.
class ProgressSink {
 public:
  virtual ~ProgressSink() = default;
  // `done` of `total` samples (or steps) are behind the run. False ends the
  // run after the sample in progress; it then ends as a whole run does.
  virtual bool GoOn(std::int64_t done, std::int64_t total) = 0;
};

// Counts a run's samples and asks the sink after every AskEvery of them.
// Each sample costs an increment and a compare; without a sink it never
// asks. 1024 samples take about a millisecond in Tarsil and at most about
// 12 ms in Wendor at 256 neurons, so a stop is felt at once.
class ProgressTicker {
 public:
  static constexpr std::int64_t AskEvery = 1024;

  ProgressTicker(ProgressSink* sink, std::int64_t total)
      : sink_(sink), total_(total), nextAsk_(sink ? AskEvery : -1) {}

  // After each sample: false when the sink ends the run.
  bool Stepped() {
    if (++done_ != nextAsk_) return true;
    nextAsk_ += AskEvery;
    return sink_->GoOn(done_, total_);
  }

  // For a loop that runs in stretches: the samples left before the next
  // question (the largest count there is without a sink) ...
  std::int64_t BeforeAsk() const { return sink_ ? nextAsk_ - done_ : INT64_MAX; }
  // ... and the stretch done: false when the sink ends the run.
  bool Advanced(std::int64_t samples) {
    done_ += samples;
    if (done_ != nextAsk_) return true;
    nextAsk_ += AskEvery;
    return sink_->GoOn(done_, total_);
  }

 private:
  ProgressSink* sink_;
  std::int64_t total_;
  std::int64_t done_ = 0;
  std::int64_t nextAsk_;  // -1 without a sink: never reached
};
