#pragma once

#include <cstdint>

// What the trainer counts as it runs, for the figures of learning: plain
// integers, so counting costs a sample an add or two and allocates nothing.
struct PerceptronCounts {
  std::int64_t samplesSinceReset = 0;
  bool runSinceReset = false;
  // The run in progress, or the last one once it has ended.
  std::int64_t runSamples = 0;
  std::int64_t runWrong = 0;  // samples whose output missed their target

  void BeginRun() {
    runSinceReset = true;
    runSamples = 0;
    runWrong = 0;
  }
  void Classified(bool wrong) {
    ++samplesSinceReset;
    ++runSamples;
    runWrong += wrong ? 1 : 0;
  }
};
