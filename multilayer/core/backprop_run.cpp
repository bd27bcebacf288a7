#include "multilayer/core/backprop_run.h"

#include <limits>

#include "common/core/colour.h"
#include "common/core/extended.h"
#include "common/core/marker_shapes.h"
#include "common/core/number_text.h"
#include "common/core/safe_colours.h"
#include "common/core/to_pixel.h"

namespace {
constexpr double Radius2 = 4.0;          // the class boundary: x1^2 + x2^2 = 4
constexpr Extended SampleScale = 35.0L;  // imgL pixels per unit
constexpr std::int32_t MapEvery = 100;

// Grid point (b, a) is (b / 2.5, a / 2.5): inside the circle of radius 2
// when b^2 + a^2 < 25, exact in integers where the reals would round.
static_assert(DecisionGrid::CellUnits * DecisionGrid::CellUnits * Radius2 == 25.0);
bool InsideAtGridPoint(std::int32_t a, std::int32_t b) { return a * a + b * b < 25; }
}  // namespace

std::int32_t AddIterations(std::int32_t total, std::int64_t epoch) {
  const std::int64_t sum = static_cast<std::int64_t>(total) + epoch;
  constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(sum < low ? low : (sum > high ? high : sum));
}

BackpropRun::BackpropRun(RandomSource& random) : random_(random) {}

void BackpropRun::Attach(const BackpropIo& io) {
  RequireAttached("BackpropRun", {{io.edtN, "edtN"},
                                  {io.edtEpoch, "edtEpoch"},
                                  {io.edtIterCount, "edtIterCount"},
                                  {io.imgL, "imgL"},
                                  {io.imgR, "imgR"},
                                  {io.notices, "notices"}});
  io_ = io;
}

double BackpropRun::NewSample(char classLabel) {
  const bool inside = classLabel == 'A';
  for (;;) {
    const double x1 = 8.0 * random_.Uniform() - 4.0;
    const double x2 = 8.0 * random_.Uniform() - 4.0;
    network_.SetInputs(x1, x2);
    const double squares = x1 * x1 + x2 * x2;
    if ((squares < Radius2) == inside) return inside ? 1.0 : 0.0;
  }
}

void BackpropRun::InitNet() {
  iterTotal_ = 0;
  SetFieldText(*io_.edtIterCount, "0");
  // The values in force, not what may have been typed since the last run.
  SetFieldText(*io_.edtN, FormatInteger(network_.N()));
  SetFieldText(*io_.edtEpoch, FormatInteger(epochSize_));
  random_.SeedFromClock();
  network_.InitWeights(random_);
  io_.imgR->ClearPanel();
  io_.imgR->SetPenWidth(3);
  io_.imgL->ClearPanel();
  io_.imgL->SetPenWidth(2);
  counts_ = {};
  last_.reset();
}

void BackpropRun::Train() {
  std::int32_t n = ReadInteger(*io_.edtN, *io_.notices, "6", 6);
  if (n > TwoLayerNetwork::MaxHidden) {
    // Show the count that is really trained rather than the one typed.
    n = TwoLayerNetwork::MaxHidden;
    SetFieldText(*io_.edtN, FormatInteger(n));
  }
  network_.SetNeuronCount(n);
  epochSize_ = ReadInteger(*io_.edtEpoch, *io_.notices, "100", 100);

  counts_.BeginRun();
  ProgressTicker ticker(io_.progress, (epochSize_ < -1 ? -1 : std::int64_t{epochSize_}) + 2);
  bool stopped = false;
  // The test follows the step, so the run makes EpochSize + 2 steps; the
  // 64-bit index lets it pass the int32 range when EpochSize is at its top.
  for (std::int64_t i = 0;; ++i) {
    const char classLabel = (i % 2 != 0) ? 'A' : 'B';
    const double d = NewSample(classLabel);
    const double y = network_.Forward();
    const BackpropSample sample{network_.x()[1], network_.x()[2], d, y};
    counts_.Stepped(sample);
    last_ = sample;
    network_.Backward(y, d);
    DrawCross(RoundToEven(SampleScale * network_.x()[1]),
              RoundToEven(SampleScale * network_.x()[2]), d == 1.0 ? 'A' : 'B');
    ++counts_.runSteps;
    if (i % MapEvery == 0) {
      DrawDecisionMap();
      ++counts_.runMaps;
    }
    if (i > epochSize_) break;
    if (!ticker.Stepped()) {
      // Repainting a map this step has painted gives the same pixels.
      stopped = true;
      DrawDecisionMap();
      ++counts_.runMaps;
      break;
    }
  }

  iterTotal_ = AddIterations(iterTotal_, stopped ? counts_.runSteps : epochSize_);
  SetFieldText(*io_.edtIterCount, FormatInteger(iterTotal_));
}

Colour BackpropRun::ClassColour(char classLabel) const {
  if (safeColours_) return classLabel == 'A' ? safe_colours::ClassA : safe_colours::ClassB;
  return classLabel == 'A' ? colours::Green : colours::Red;
}

void BackpropRun::DrawCross(std::int32_t a, std::int32_t b, char classLabel) {
  PlotPanel& panel = *io_.imgL;
  panel.SetPenColor(ClassColour(classLabel));
  if (safeColours_ && classLabel != 'A') {
    // Upright, and a pixel longer each way, so that it reads as a plus.
    panel.MoveToEx(148 + a, 150 + b);
    panel.LineTo(152 + a, 150 + b);
    panel.MoveToEx(150 + a, 148 + b);
    panel.LineTo(150 + a, 152 + b);
    return;
  }
  panel.MoveToEx(149 + a, 149 + b);
  panel.LineTo(151 + a, 151 + b);
  panel.MoveToEx(149 + a, 151 + b);
  panel.LineTo(151 + a, 149 + b);
}

void BackpropRun::DrawCircle(double p, double q, char classLabel) {
  DrawCircleAt(RoundToEven(p), RoundToEven(q), classLabel);
}

void BackpropRun::DrawCircleAt(std::int32_t dx, std::int32_t dy, char classLabel) {
  PlotPanel& panel = *io_.imgR;
  panel.SetPenColor(ClassColour(classLabel));
  if (safeColours_ && classLabel != 'A') {
    // The circle's own box: the square sits inside the circle's outer edge.
    SquareMarker(panel, 144 + dx, 144 + dy, 156 + dx, 156 + dy);
    return;
  }
  panel.Ellipse(144 + dx, 144 + dy, 156 + dx, 156 + dy);
}

void BackpropRun::DrawDecisionMap() {
  io_.imgR->ClearPanel();
  std::int32_t agreeing = 0;
  constexpr std::int32_t GridHalf = DecisionGrid::GridHalf;
  for (std::int32_t a = -GridHalf; a <= GridHalf; ++a) {
    for (std::int32_t b = -GridHalf; b <= GridHalf; ++b) {
      network_.SetInputs(DecisionGrid::Coordinate(b), DecisionGrid::Coordinate(a));
      const double y = network_.Forward();
      // The grid offsets are whole pixels already; rounding them again would
      // only cost time.
      DrawCircleAt(DecisionGrid::CellPixels * b, DecisionGrid::CellPixels * a, y > 0.5 ? 'A' : 'B');
      agreeing += (y > 0.5) == InsideAtGridPoint(a, b) ? 1 : 0;
    }
  }
  counts_.MapPainted(agreeing);
}
