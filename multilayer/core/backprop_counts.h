#pragma once

#include <cstdint>

// What the run counts as it goes, for the figures of learning: a few adds
// per step and per map cell, nothing allocated.
struct BackpropCounts {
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

  void BeginRun() {
    runSinceReset = true;
    squaredErrorSum = 0.0;
    runSteps = 0;
    runMaps = 0;
  }
  void Stepped(double target, double output) {
    ++stepsSinceReset;
    squaredErrorSum += (target - output) * (target - output);
  }
};
