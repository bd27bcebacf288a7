#pragma once

#include <cstdint>

#include "common/core/learning_curve.h"
#include "common/core/sample_log.h"

// One learning step's sample: the point, its target and the output Forward
// gave before the step's Backward.
struct BackpropSample {
  double x1 = 0.0;
  double x2 = 0.0;
  double target = 0.0;
  double output = 0.0;
};

// What the run counts as it goes, for the figures of learning: a few adds
// per step and per map cell, nothing allocated.
struct BackpropCounts {
  // The mean squared error's points gather this many steps each.
  static constexpr std::int64_t StepsPerPoint = 100;
  static constexpr std::int32_t MapCells = 361;

  std::int64_t stepsSinceReset = 0;
  bool runSinceReset = false;
  // The run in progress, or the last one: the sum over its learning steps
  // of (target - output)^2, the output being the one Forward gave before
  // that step's Backward.
  double squaredErrorSum = 0.0;
  // The same run's learning steps, counted once a step has drawn its cross,
  // and the decision maps it painted.
  std::int64_t runSteps = 0;
  std::int32_t runMaps = 0;
  // The map last painted since the reset: how many of its cells show the
  // class the grid point truly has. -1 while no map has been painted.
  std::int32_t mapAgreeing = -1;
  SampleLog<BackpropSample> samples;
  // Since the reset: the mean squared error of every StepsPerPoint steps
  // (across runs; the steps since the last point wait in `openSum`), and
  // the share of agreeing cells in each map painted.
  LearningCurve squaredError;
  LearningCurve mapAgreement;
  double openSum = 0.0;
  std::int64_t openSteps = 0;

  void BeginRun() {
    runSinceReset = true;
    squaredErrorSum = 0.0;
    runSteps = 0;
    runMaps = 0;
    samples.Clear();
  }
  void Stepped(const BackpropSample& sample) {
    ++stepsSinceReset;
    const double error = (sample.target - sample.output) * (sample.target - sample.output);
    squaredErrorSum += error;
    samples.Add(sample);
    openSum += error;
    if (++openSteps == StepsPerPoint) {
      squaredError.Add(stepsSinceReset, openSum, openSteps);
      openSum = 0.0;
      openSteps = 0;
    }
  }
  void MapPainted(std::int32_t agreeing) {
    mapAgreeing = agreeing;
    mapAgreement.Add(stepsSinceReset, agreeing, MapCells);
  }
};
