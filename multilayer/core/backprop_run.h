#pragma once

#include <cstdint>
#include <optional>

#include "common/core/demo_io.h"
#include "common/core/param_field.h"
#include "common/core/plot_panel.h"
#include "common/core/progress_sink.h"
#include "common/core/random_source.h"
#include "multilayer/core/backprop_counts.h"
#include "multilayer/core/two_layer_network.h"

// What the window hands the run: its three fields, the two plot panels and
// the notice box. The window owns them; the run only uses them. Named by the
// rule of common/core/demo_io.h.
struct BackpropIo {
  TextField* edtN = nullptr;          // hidden neurons, read by every run
  TextField* edtEpoch = nullptr;      // epoch size, read by every run
  TextField* edtIterCount = nullptr;  // iteration total, written only
  PlotPanel* imgL = nullptr;          // samples, 35 pixels per unit
  PlotPanel* imgR = nullptr;          // decision map, 19 x 19 cells
  NoticeSink* notices = nullptr;
  ProgressSink* progress = nullptr;  // asked now and then during a run
};

// The decision map's grid: the points (b / CellUnits, a / CellUnits) for a
// and b in -GridHalf..GridHalf, row a by row, painted CellPixels apart on imgR.
// The picture, the state table and the figures all read it from here.
struct DecisionGrid {
  static constexpr std::int32_t GridHalf = 9;
  static constexpr std::int32_t MapCells = (2 * GridHalf + 1) * (2 * GridHalf + 1);
  static constexpr double CellUnits = 2.5;  // grid steps per unit
  static constexpr std::int32_t CellPixels = 15;

  static double Coordinate(std::int32_t step) { return step / CellUnits; }
};
static_assert(BackpropCounts::MapCells == DecisionGrid::MapCells);

// total + epoch, held at the int32 limits instead of wrapping round.
std::int32_t AddIterations(std::int32_t total, std::int64_t epoch);

// Back-propagation on points inside a circle of radius 2 ('A', target 1)
// against the rest of the square [-4, 4)^2 ('B', target 0). Lives as long
// as the program.
//
// A neuron count above TwoLayerNetwork::MaxHidden is clamped by the run, and
// the field then shows the count in force. The iteration total stays at the
// int32 limits when a run would carry it beyond them.
//
// A run that its progress sink stops ends after the step in progress: it
// paints the map of the network that step leaves and adds
// the steps it made to the iteration total, since it made no epoch.
class BackpropRun {
 public:
  explicit BackpropRun(RandomSource& random);

  // Binds the window's objects; must precede everything but NewSample.
  // Throws std::invalid_argument when one of them but the progress sink is
  // null.
  void Attach(const BackpropIo& io);

  // Draws a point of the class into x[1], x[2]; returns its target.
  double NewSample(char classLabel);
  void InitNet();  // the reset
  void Train();    // one run: EpochSize + 2 learning steps, or fewer if stopped

  // A cross on imgL centred on pixel (150 + a, 150 + b).
  void DrawCross(std::int32_t a, std::int32_t b, char classLabel);
  // A circle 12 pixels across on imgR centred on (150 + p, 150 + q).
  void DrawCircle(double p, double q, char classLabel);
  // Repaints imgR with the network's class at 19 x 19 grid points.
  void DrawDecisionMap();

  // The colour-safe look for what is drawn from now on: class A blue,
  // class B vermillion, B's crosses upright and its map cells square.
  // Off by default.
  void SetSafeColours(bool on) { safeColours_ = on; }
  bool SafeColours() const { return safeColours_; }

  std::int32_t EpochSize() const { return epochSize_; }
  std::int32_t IterTotal() const { return iterTotal_; }
  const BackpropCounts& Counts() const { return counts_; }
  const RandomSource& Random() const { return random_; }
  // The latest step since the reset; none before the first.
  const std::optional<BackpropSample>& LastSample() const { return last_; }
  const TwoLayerNetwork& Network() const { return network_; }
  // Everything a later run depends on but the window's objects and the
  // generator: what a saved session holds, and resumes from.
  struct Values {
    TwoLayerNetwork::State network;
    std::int32_t epochSize = 1000;
    std::int32_t iterTotal = 0;
    BackpropCounts counts;
    bool safeColours = false;
  };
  Values Saved() const {
    return {network_.Values(), epochSize_, iterTotal_, counts_, safeColours_};
  }
  void Resume(const Values& v) {
    network_ = TwoLayerNetwork(v.network);
    epochSize_ = v.epochSize;
    iterTotal_ = v.iterTotal;
    counts_ = v.counts;
    safeColours_ = v.safeColours;
  }

  // For tests that start from a known network.
  void SetNetwork(const TwoLayerNetwork& network) { network_ = network; }

 private:
  void DrawCircleAt(std::int32_t dx, std::int32_t dy, char classLabel);
  Colour ClassColour(char classLabel) const;

  RandomSource& random_;
  BackpropIo io_;
  TwoLayerNetwork network_;
  std::int32_t epochSize_ = 1000;
  std::int32_t iterTotal_ = 0;
  BackpropCounts counts_;
  std::optional<BackpropSample> last_;
  bool safeColours_ = false;
};
