#include "common/core/pace_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/core/figure_text.h"

namespace pace {

int FromPosition(int position) {
  position = std::clamp(position, 0, LastPosition);
  // No position lies near a half (the tests check), so every libm rounds
  // it alike.
  return static_cast<int>(
      std::lround(std::pow(10.0, static_cast<double>(position) / PositionsPerDecade)));
}

int ToPosition(int samplesPerSecond) {
  samplesPerSecond = std::clamp(samplesPerSecond, Slowest, Fastest);
  int best = 0;
  for (int position = 1; position <= LastPosition; ++position) {
    if (std::abs(FromPosition(position) - samplesPerSecond) <
        std::abs(FromPosition(best) - samplesPerSecond))
      best = position;
  }
  return best;
}

std::string Text(int samplesPerSecond) {
  return FigureCountOf(samplesPerSecond, "próbka", "próbki", "próbek") + "/s";
}

}  // namespace pace
