#include "multilayer/core/hidden_lines.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "multilayer/core/backprop_run.h"

namespace {

// The map's pixels per unit: a grid step is CellPixels wide and 1 / CellUnits long.
constexpr double PixelsPerUnit = DecisionGrid::CellPixels * DecisionGrid::CellUnits;
static_assert(PixelsPerUnit == 37.5);

constexpr double HalfSide = hidden_lines::PanelSide / 2.0;
// Shorter than this, a line only touches the panel (at a corner).
constexpr double MinLength = 1e-6;

// Narrows [low, high] of the line p + t d to where its coordinate stays in
// [-HalfSide, HalfSide]; false when it never does.
bool Clip(double p, double d, double& low, double& high) {
  if (d == 0.0) return std::abs(p) <= HalfSide;
  const double a = (-HalfSide - p) / d;
  const double b = (HalfSide - p) / d;
  low = std::max(low, std::min(a, b));
  high = std::min(high, std::max(a, b));
  return true;
}

}  // namespace

double NetInputAtPixel(const TwoLayerNetwork& network, std::int32_t j, double x, double y) {
  const TwoLayerNetwork::Rows& W = network.W();
  const double x1 = (x - hidden_lines::Centre) / PixelsPerUnit;
  const double x2 = (y - hidden_lines::Centre) / PixelsPerUnit;
  return W[0][j] + W[1][j] * x1 + W[2][j] * x2;
}

std::vector<HiddenLine> HiddenNeuronLines(const TwoLayerNetwork& network) {
  std::vector<HiddenLine> lines;
  const std::int32_t last = network.LastInUse();
  if (last < 1) return lines;
  lines.reserve(static_cast<std::size_t>(last));
  const TwoLayerNetwork::Rows& W = network.W();
  for (std::int32_t j = 1; j <= last; ++j) {
    const double w0 = W[0][j], w1 = W[1][j], w2 = W[2][j], v = network.V()[j];
    if (v == 0.0 || !std::isfinite(v)) continue;
    // In pixels from the centre, (u, s): w1 u + w2 s + 37.5 w0 = 0. Its
    // unit normal n and its distance from the centre along n.
    const double length = std::hypot(w1, w2);
    if (!(length > 0.0) || !std::isfinite(length) || !std::isfinite(w0)) continue;
    const double nu = w1 / length, ns = w2 / length;
    const double distance = -PixelsPerUnit * w0 / length;
    if (!std::isfinite(distance) || std::abs(distance) > 2.0 * HalfSide) continue;
    // The foot of the perpendicular from the centre, and the line's direction.
    const double pu = distance * nu, ps = distance * ns;
    const double du = -ns, ds = nu;
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
    if (!Clip(pu, du, low, high) || !Clip(ps, ds, low, high) || !(high - low > MinLength)) continue;
    lines.push_back({j, hidden_lines::Centre + pu + low * du, hidden_lines::Centre + ps + low * ds,
                     hidden_lines::Centre + pu + high * du, hidden_lines::Centre + ps + high * ds,
                     v > 0.0 ? hidden_lines::Positive : hidden_lines::Negative});
  }
  return lines;
}
