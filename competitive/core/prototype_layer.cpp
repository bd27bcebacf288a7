#include "competitive/core/prototype_layer.h"

#include <algorithm>

#include "common/core/extended.h"
#include "common/core/extended_difference.h"
#include "common/core/to_pixel.h"
#include "competitive/core/nearest_prototype.h"

namespace {
constexpr std::int32_t ColourLevels = 11;  // 0, 25, ..., 250
constexpr std::int32_t LevelStep = 25;
constexpr std::int32_t CircleRadius = 5;
}  // namespace

// Every expression below is formed with a 64-bit significand (Extended)
// and rounded to double once, where its result is stored.

double PrototypeLayer::RandomCoordinate() {
  const double u = random_->Uniform();
  // The generator's draws lie on the 2^-53 grid, so u - 0.5 is exact as a
  // double, and three times it is exact in the extended format: the one
  // rounding is the double product's.
  const extended::Difference centred = extended::Subtract(u, 0.5);
  if (centred.error == 0) return centred.rounded * 3.0;
  return static_cast<double>((static_cast<Extended>(u) - 0.5L) * 3.0L);
}

void PrototypeLayer::InitPrototypes() {
  for (std::int32_t i = 0; i < s_.ClassCount; ++i) {
    s_.Wx[i] = RandomCoordinate();
    s_.Wy[i] = RandomCoordinate();
  }
}

std::int32_t PrototypeLayer::FindWinner() {
  s_.Px = RandomCoordinate();
  s_.Py = RandomCoordinate();
  const Nearest nearest = NearestPrototype(s_.Px, s_.Py, s_.Wx.data(), s_.Wy.data(), s_.ClassCount);
  s_.WinnerDistance = nearest.squaredDistance;
  return nearest.winner;
}

bool PrototypeLayer::TrainEpoch(ProgressTicker& ticker) {
  const std::int64_t samples = SamplesPerEpoch(s_.EpochSize);
  // In stretches between the sink's questions, so that the sample loop
  // itself carries no count of its own.
  for (std::int64_t s = 0; s < samples;) {
    const std::int64_t stretch = std::min(samples - s, ticker.BeforeAsk());
    for (const std::int64_t end = s + stretch; s < end; ++s) {
      const std::int32_t winner = FindWinner();
      const std::int32_t i = winner - 1;
      s_.Counts.Won({s_.Px, s_.Py, winner, s_.WinnerDistance});
      s_.LastWinner = i;
      s_.WinnerFromX = s_.Wx[i];
      s_.WinnerFromY = s_.Wy[i];
      s_.Wx[i] =
          static_cast<double>((static_cast<Extended>(s_.Px) - s_.Wx[i]) * LearningRate + s_.Wx[i]);
      s_.Wy[i] =
          static_cast<double>((static_cast<Extended>(s_.Py) - s_.Wy[i]) * LearningRate + s_.Wy[i]);
    }
    if (!ticker.Advanced(stretch)) return false;
  }
  return true;
}

void PrototypeLayer::PlotPrototype(PlotPanel& left, double x, double y) {
  const std::int32_t cx = ToPixel(PixelsPerUnit, x);
  const std::int32_t cy = ToPixel(PixelsPerUnit, y);
  left.Ellipse(cx - CircleRadius, cy - CircleRadius, cx + CircleRadius, cy + CircleRadius);
}

void PrototypeLayer::DrawPrototypes(PlotPanel& left) const {
  for (std::int32_t i = 0; i < s_.ClassCount; ++i) PlotPrototype(left, s_.Wx[i], s_.Wy[i]);
}

Colour PrototypeLayer::RandomColour() {
  const auto level = [this] {
    return static_cast<Colour>(random_->Below(ColourLevels) * LevelStep);
  };
  const Colour b = level();
  const Colour g = level();
  const Colour r = level();
  return r + 256 * g + 65536 * b;
}

void PrototypeLayer::FillPalette() {
  for (Colour& entry : s_.Palette) entry = RandomColour();
}

void PrototypeLayer::RunEpochs(PlotPanel& left, ProgressSink* progress) {
  s_.Counts.BeginRun();
  ProgressTicker ticker(progress, EpochsPerRun * SamplesPerEpoch(s_.EpochSize));
  for (int epoch = 0; epoch < EpochsPerRun; ++epoch) {
    const bool goOn = TrainEpoch(ticker);
    s_.Counts.EndEpoch();
    DrawPrototypes(left);
    if (!goOn) break;
  }
  left.SetPenColor(RandomColour());
}
