#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>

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

// A long-run benchmark: a rig made with the sink or without one, as the
// argument says, `run` on it every iteration (returning the pixels it drew),
// and the count of the sink's questions.
template <class Rig, class Run>
void WatchedOrNot(benchmark::State& state, Run run) {
  WatchingSink sink;
  const auto rig = std::make_unique<Rig>(state.range(0) ? &sink : nullptr);
  for (auto _ : state) benchmark::DoNotOptimize(run(*rig));
  state.counters["questions"] = static_cast<double>(sink.questions);
}
