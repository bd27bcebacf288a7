#pragma once

#include <array>
#include <cstdint>

#include "common/core/colour.h"
#include "common/core/plot_panel.h"
#include "common/core/progress_sink.h"
#include "common/core/random_source.h"
#include "competitive/core/prototype_counts.h"

// Up to 100 prototype points in the plane, taught by winner-take-all
// competitive learning on samples spread uniformly over [-1.5, 1.5) on both
// axes, and the palette that gives each prototype index its map colour.
// Lives as long as the program. It validates nothing: every operation needs
// 1 <= ClassCount() <= MaxPrototypes, which the demo keeps within 2..32.
// One colour per prototype index.
using PrototypeColours = std::array<Colour, 100>;

class PrototypeLayer {
 public:
  static constexpr int MaxPrototypes = 100;
  static_assert(PrototypeCounts::Capacity == MaxPrototypes);
  static constexpr double LearningRate = 0.0005;
  static constexpr int EpochsPerRun = 10;  // a training run
  // Samples are drawn in [-SquareHalf, SquareHalf) on both axes, and the
  // prototypes start there and only move towards samples, so neither ever
  // leaves the closed square.
  static constexpr double SquareHalf = 1.5;
  // The left panel's scale: a prototype at (x, y) is drawn around the
  // pixel (ToPixel(PixelsPerUnit, x), ToPixel(PixelsPerUnit, y)).
  static constexpr double PixelsPerUnit = 100.0;

  // Every value the layer holds.
  struct State {
    std::int32_t ClassCount = 9;
    std::int32_t EpochSize = 200;
    std::array<double, MaxPrototypes> Wx{};
    std::array<double, MaxPrototypes> Wy{};
    double Px = 0.0;  // the most recent sample
    double Py = 0.0;
    PrototypeColours Palette{};
    // The look of the Voronoi map: the palette, or the colour-safe look that
    // colours neighbouring cells apart and numbers every cell.
    bool SafeColours = false;
    // The colour of each of the first SafeColoured prototypes in the last map
    // painted in the safe look; none since a reset or a map in the palette.
    PrototypeColours SafeMapColours{};
    std::int32_t SafeColoured = 0;
    // The squared distance from the latest sample to its winner, the
    // winner's index (-1 before the first sample of a run since the reset)
    // and where it stood before the sample moved it.
    double WinnerDistance = 0.0;
    std::int32_t LastWinner = -1;
    double WinnerFromX = 0.0;
    double WinnerFromY = 0.0;
    // The run in progress, or the last one; RunEpochs starts them afresh.
    PrototypeCounts Counts;
  };
  static_assert(std::tuple_size_v<PrototypeColours> == MaxPrototypes);

  explicit PrototypeLayer(RandomSource& random) : random_(&random) {}
  // A layer that starts from given values, e.g. another's with a few
  // changed, so that a case can begin from a known layer.
  PrototypeLayer(RandomSource& random, const State& values) : s_(values), random_(&random) {}

  // Prototypes 0..ClassCount-1 at random positions, x before y; the entries
  // above stay as they are.
  void InitPrototypes();
  // Draws a new sample into Px, Py and returns the nearest prototype as a
  // 1-based number; ties go to the higher-numbered prototype.
  std::int32_t FindWinner();
  // SamplesPerEpoch(EpochSize) samples, each moving its winner towards it,
  // counted on `ticker`; false when its sink stopped the epoch after the
  // sample in progress.
  bool TrainEpoch(ProgressTicker& ticker);
  // EpochSize + 1 samples, none for a negative size; 2147483647 gives
  // 2147483648, so the count is widened.
  static constexpr std::int64_t SamplesPerEpoch(std::int32_t epochSize) {
    return epochSize < 0 ? 0 : static_cast<std::int64_t>(epochSize) + 1;
  }

  // A circle 10 pixels across around the pixel of (x, y), with the panel's pen.
  static void PlotPrototype(PlotPanel& left, double x, double y);
  // One circle per prototype in use, prototype 0 first.
  void DrawPrototypes(PlotPanel& left) const;

  // Three levels 0, 25, ..., 250, drawn blue first and red last.
  Colour RandomColour();
  void FillPalette();

  // A training run's data side: ten epochs, each followed by drawing the
  // prototypes, then the pen colour for the next run. `progress` is asked
  // now and then; when it stops the run, the epoch in progress ends after
  // its current sample and is drawn like a whole one, so the trails end
  // where the prototypes stand, and the next run's colour is chosen.
  void RunEpochs(PlotPanel& left, ProgressSink* progress = nullptr);

  void SetClassCount(std::int32_t count) { s_.ClassCount = count; }
  void SetEpochSize(std::int32_t size) { s_.EpochSize = size; }
  void SetSafeColours(bool on) { s_.SafeColours = on; }
  // The reset's part: no counts and no map in the safe look.
  void ClearCounts() {
    s_.Counts = {};
    s_.LastWinner = -1;
  }
  void ForgetSafeMap() { s_.SafeColoured = 0; }
  // Records the colours of the first `count` prototypes in a map just
  // painted in the safe look.
  void RecordSafeMap(const PrototypeColours& colours, std::int32_t count) {
    s_.SafeMapColours = colours;
    s_.SafeColoured = count;
  }
  // Counts a map painted of the prototypes in use.
  void MapPainted() { s_.Counts.MapPainted(s_.ClassCount); }

  std::int32_t ClassCount() const { return s_.ClassCount; }
  std::int32_t EpochSize() const { return s_.EpochSize; }
  const std::array<double, MaxPrototypes>& Wx() const { return s_.Wx; }
  const std::array<double, MaxPrototypes>& Wy() const { return s_.Wy; }
  double Px() const { return s_.Px; }
  double Py() const { return s_.Py; }
  const PrototypeColours& Palette() const { return s_.Palette; }
  bool SafeColours() const { return s_.SafeColours; }
  const PrototypeColours& SafeMapColours() const { return s_.SafeMapColours; }
  std::int32_t SafeColoured() const { return s_.SafeColoured; }
  double WinnerDistance() const { return s_.WinnerDistance; }
  std::int32_t LastWinner() const { return s_.LastWinner; }
  double WinnerFromX() const { return s_.WinnerFromX; }
  double WinnerFromY() const { return s_.WinnerFromY; }
  const PrototypeCounts& Counts() const { return s_.Counts; }
  const State& Values() const { return s_; }
  // Takes every value of a saved session.
  void Resume(const State& values) { s_ = values; }

 private:
  double RandomCoordinate();

  State s_;
  RandomSource* random_;
};
