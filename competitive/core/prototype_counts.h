#pragma once

#include <array>
#include <cstdint>

// What the layer counts in a training run, for the figures of learning:
// each prototype's wins and the sum of the squared distances from the
// samples to their winners, as the winner search measured them (before the
// winner moved). Fixed arrays: counting allocates nothing.
struct PrototypeCounts {
  static constexpr int Capacity = 100;

  std::array<std::int64_t, Capacity> wins{};  // by prototype index, from 0
  double squaredDistanceSum = 0.0;
  bool runSinceReset = false;

  void BeginRun() {
    wins.fill(0);
    squaredDistanceSum = 0.0;
    runSinceReset = true;
  }
};
