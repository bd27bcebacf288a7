#pragma once

#include <chrono>
#include <cstdint>

#include "common/core/progress_sink.h"

// What the window's sink does while a run is younger than a second: looks
// at a steady clock and lets the run go on. The long-run benchmarks run with
// it (argument 1) and without a sink (argument 0).
class WatchingSink final : public ProgressSink {
 public:
  bool GoOn(std::int64_t, std::int64_t) override {
    ++questions;
    return std::chrono::steady_clock::now() - start_ < std::chrono::hours(1);
  }
  std::int64_t questions = 0;

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};
