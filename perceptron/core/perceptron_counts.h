#pragma once

#include <cstdint>

#include "common/core/learning_curve.h"
#include "common/core/sample_log.h"

// One sample of a run as the unit met it: the point, its class and the
// unit's answer ('A' or 'B'), before the weights changed.
struct PerceptronSample {
  double x1 = 0.0;
  double x2 = 0.0;
  char classLabel = 'A';
  char answer = 'A';
};

// What the trainer counts as it runs, for the figures of learning: plain
// integers, so counting costs a sample an add or two and allocates nothing.
struct PerceptronCounts {
  std::int64_t samplesSinceReset = 0;
  bool runSinceReset = false;
  std::int64_t runsSinceReset = 0;  // runs ended
  // The run in progress, or the last one once it has ended.
  std::int64_t runSamples = 0;
  std::int64_t runWrong = 0;  // samples whose output missed their target
  SampleLog<PerceptronSample> samples;
  // The wrong answers of each run since the reset.
  LearningCurve wrongPerRun;

  void BeginRun() {
    runSinceReset = true;
    runSamples = 0;
    runWrong = 0;
    samples.Clear();
  }
  void Classified(const PerceptronSample& sample) {
    ++samplesSinceReset;
    ++runSamples;
    runWrong += sample.answer != sample.classLabel ? 1 : 0;
    samples.Add(sample);
  }
  void EndRun() { wrongPerRun.Add(++runsSinceReset, static_cast<double>(runWrong), 1); }
};
