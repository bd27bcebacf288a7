#pragma once

#include <array>
#include <cstdint>

#include "common/core/learning_curve.h"
#include "common/core/sample_log.h"

// One sample of a run: the point, its winner (numbered from 1, as the
// winner search counts) and its squared distance to the winner before the
// winner moved.
struct PrototypeSample {
  double x = 0.0;
  double y = 0.0;
  std::int32_t winner = 0;
  double squaredDistance = 0.0;
};

// What the layer counts in a training run, for the figures of learning:
// each prototype's wins and the sum of the squared distances from the
// samples to their winners, as the winner search measured them (before the
// winner moved). Fixed arrays: counting allocates nothing.
struct PrototypeCounts {
  static constexpr int Capacity = 100;

  std::array<std::int64_t, Capacity> wins{};  // by prototype index, from 0
  double squaredDistanceSum = 0.0;
  bool runSinceReset = false;
  // The Voronoi map on the panel: how many prototypes it was painted for
  // (0 while none since the reset), and whether it was painted after the
  // last run, so that it shows the prototypes where they stand.
  std::int32_t mapPrototypes = 0;
  bool mapAfterRun = false;
  SampleLog<PrototypeSample> samples;
  // The quantisation error of every epoch since the reset; the epoch in
  // progress gathers its sum and samples in `epochSum` and `epochSamples`.
  LearningCurve quantisation;
  std::int64_t epochsSinceReset = 0;
  double epochSum = 0.0;
  std::int64_t epochSamples = 0;

  void BeginRun() {
    wins.fill(0);
    squaredDistanceSum = 0.0;
    runSinceReset = true;
    mapAfterRun = false;
    samples.Clear();
  }
  void Won(const PrototypeSample& sample) {
    ++wins[sample.winner - 1];
    squaredDistanceSum += sample.squaredDistance;
    epochSum += sample.squaredDistance;
    ++epochSamples;
    samples.Add(sample);
  }
  // An epoch without samples has no error and leaves no point.
  void EndEpoch() {
    ++epochsSinceReset;
    quantisation.Add(epochsSinceReset, epochSum, epochSamples);
    epochSum = 0.0;
    epochSamples = 0;
  }
  void MapPainted(std::int32_t prototypes) {
    mapPrototypes = prototypes;
    mapAfterRun = true;
  }
};
