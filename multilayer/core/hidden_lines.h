#pragma once

#include <cstdint>
#include <vector>

#include "common/core/colour.h"
#include "common/core/safe_colours.h"
#include "multilayer/core/two_layer_network.h"

// Where each hidden neuron switches: the line on which its net input
// W[0][j] + W[1][j] x1 + W[2][j] x2 is zero, in the pixels of the decision
// map, so that a view can draw it over the map. The map's own mapping
// (DecisionGrid) puts the point (x1, x2) at (150 + 37.5 x1, 150 + 37.5 x2),
// where (0, 0) is the panel's top-left corner and (300, 300) its
// bottom-right one: pixel (i, k) covers [i, i + 1) x [k, k + 1).
struct HiddenLine {
  std::int32_t neuron = 0;  // 1..N
  double x0 = 0.0;
  double y0 = 0.0;
  double x1 = 0.0;
  double y1 = 0.0;
  Colour colour = 0;

  bool operator==(const HiddenLine&) const = default;
};

namespace hidden_lines {
// By the sign of the neuron's output weight: where the neuron is on, it
// pushes the output towards A (positive) or towards B (negative). Black and
// sky blue stay apart for every dichromat, and neither is a class colour of
// either look.
inline constexpr Colour Positive = colours::Black;
inline constexpr Colour Negative = safe_colours::SkyBlue;

inline constexpr double PanelSide = 300.0;
inline constexpr double Centre = 150.0;
}  // namespace hidden_lines

// One line per neuron 1..LastInUse() whose line crosses the panel, clipped
// to its square, in neuron order. A neuron gives none when its line misses
// the panel or only touches a corner, when its two input weights are both
// zero (its net input never changes sign), when its output weight is zero
// (it adds nothing to the output), or when a weight is not finite.
std::vector<HiddenLine> HiddenNeuronLines(const TwoLayerNetwork& network);

// The net input of neuron `j` at the map's pixel point (x, y): what the
// lines are the zeros of.
double NetInputAtPixel(const TwoLayerNetwork& network, std::int32_t j, double x, double y);
