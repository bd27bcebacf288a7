#pragma once

#include <cstdint>

// Whoever watches a run: told how far it is, asked whether it goes on. The
// run asks only now and then (see ProgressTicker), so a sink may take its
// time over an answer, show something, or look at a clock.
class ProgressSink {
 public:
  static constexpr std::int64_t DefaultInterval = 1024;

  virtual ~ProgressSink() = default;
  // `done` of `total` samples (or steps) are behind the run. False ends the
  // run after the sample in progress; it then ends as a whole run does.
  virtual bool GoOn(std::int64_t done, std::int64_t total) = 0;
  // The samples until the next question, at least 1: read as the run
  // starts and after every answer, so a sink that shows a run one sample at
  // a time asks for 1 and the run itself stays the same.
  virtual std::int64_t AskInterval() const { return DefaultInterval; }
};

// Counts a run's samples and asks the sink after every AskInterval() of them.
// Each sample costs an increment and a compare; without a sink it never
// asks. 1024 samples take about a millisecond in Tarsil and at most about
// 12 ms in Wendor at 256 neurons, so a stop is felt at once.
class ProgressTicker {
 public:
  static constexpr std::int64_t AskEvery = ProgressSink::DefaultInterval;

  ProgressTicker(ProgressSink* sink, std::int64_t total)
      : sink_(sink), total_(total), nextAsk_(sink ? sink->AskInterval() : -1) {}

  // After each sample: false when the sink ends the run.
  bool Stepped() {
    if (++done_ != nextAsk_) return true;
    return Ask();
  }

  // For a loop that runs in stretches: the samples left before the next
  // question (the largest count there is without a sink) ...
  std::int64_t BeforeAsk() const { return sink_ ? nextAsk_ - done_ : INT64_MAX; }
  // ... and the stretch done: false when the sink ends the run.
  bool Advanced(std::int64_t samples) {
    done_ += samples;
    if (done_ != nextAsk_) return true;
    return Ask();
  }

 private:
  bool Ask() {
    const bool goOn = sink_->GoOn(done_, total_);
    nextAsk_ = done_ + sink_->AskInterval();
    return goOn;
  }

  ProgressSink* sink_;
  std::int64_t total_;
  std::int64_t done_ = 0;
  std::int64_t nextAsk_;  // -1 without a sink: never reached
};
