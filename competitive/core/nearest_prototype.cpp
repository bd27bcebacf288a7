#include "competitive/core/nearest_prototype.h"

#include <limits>

#include "common/core/extended.h"
#include "common/core/extended_difference.h"

namespace {

// Above every squared distance in the sample square (at most 18), so
// prototype 1 is always the first candidate.
constexpr double NoneYet = 1e38;

// The same sum in double arithmetic alone. It and SquaredDistance both lie
// within 2^-50 (relative) of the exact sum of squares: a few roundings of
// at most 2^-53 and 2^-64 each, while the sums stay clear of the doubles'
// subnormal range, which a least sum above SmallestTrusted ensures for
// every sum that matters (a sum too large for a double is infinite both
// ways). A prototype whose rough sum lies more than
// Margin above the least one is thus strictly further than the nearest by
// the extended rule and can neither win nor tie; only the few within
// Margin are measured by the rule, which in software (WebAssembly) is many
// times dearer.
double RoughDistance(double px, double py, double wx, double wy) {
  const double dx = px - wx;
  const double dy = py - wy;
  return dx * dx + dy * dy;
}
constexpr double Margin = 1.0 + 0x1p-40;
constexpr double SmallestTrusted = 0x1p-900;

}  // namespace

double SquaredDistance(double px, double py, double wx, double wy) {
  const double dx = extended::RoundedDifference(px, wx);
  const double dy = extended::RoundedDifference(py, wy);
  // Stored as a double: two prototypes whose extended sums differ may tie
  // here, and the later one takes the tie.
  return static_cast<double>(static_cast<Extended>(dx) * dx + static_cast<Extended>(dy) * dy);
}

Nearest NearestPrototype(double px, double py, const double* wx, const double* wy,
                         std::int32_t count) {
  double least = std::numeric_limits<double>::infinity();
  for (std::int32_t i = 0; i < count; ++i) {
    const double rough = RoughDistance(px, py, wx[i], wy[i]);
    if (rough < least) least = rough;  // a NaN never wins
  }
  // Near the sample every prototype is measured by the rule.
  const bool trusted = least >= SmallestTrusted;
  const double within = least * Margin;
  Nearest nearest{0, NoneYet};
  for (std::int32_t i = 0; i < count; ++i) {
    if (trusted && !(RoughDistance(px, py, wx[i], wy[i]) <= within)) continue;
    const double d = SquaredDistance(px, py, wx[i], wy[i]);
    if (nearest.squaredDistance >= d) nearest = {i + 1, d};
  }
  return nearest;
}
