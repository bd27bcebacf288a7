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
  // The Voronoi map on the panel: how many prototypes it was painted for
  // (0 while none since the reset), and whether it was painted after the
  // last run, so that it shows the prototypes where they stand.
  std::int32_t mapPrototypes = 0;
  bool mapAfterRun = false;

  void BeginRun() {
    wins.fill(0);
    squaredDistanceSum = 0.0;
    runSinceReset = true;
    mapAfterRun = false;
  }
  void MapPainted(std::int32_t prototypes) {
    mapPrototypes = prototypes;
    mapAfterRun = true;
  }
};
