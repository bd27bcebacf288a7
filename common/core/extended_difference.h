#pragma once

// The difference of two doubles formed in the extended format and stored as
// a double, taken in double arithmetic when that gives the same bits. In
// WebAssembly every extended operation is software, many times dearer than
// a double one, and the demos form such differences in their inner loops.
#include <cmath>
#include <cstdint>

#include "common/core/extended.h"

namespace extended {

// a - b rounded to double, and the rest: rounded + error == a - b exactly
// for finite operands (Knuth's two-sum, no fused operations).
struct Difference {
  double rounded;
  double error;
};
inline Difference Subtract(double a, double b) {
  const double c = a - b;
  const double bPart = c - a;
  const double aPart = c - bPart;
  return {c, (a - aPart) + (-b - bPart)};
}

// static_cast<double>(static_cast<Extended>(a) - b), bit for bit. When the
// exact difference fits a 64-bit significand, the extended subtraction is
// exact and the one rounding is to double, as the double subtraction's;
// it fits when the rest lies on the 64-bit grid of the rounded value's
// binade (or of the one below, a finer grid). Otherwise the extended
// format rounds twice, and only it knows how.
inline double RoundedDifference(double a, double b) {
  const Difference d = Subtract(a, b);
  if (d.error == 0) return d.rounded;
  const auto bits = __builtin_bit_cast(std::uint64_t, d.rounded);
  const int field = static_cast<int>((bits >> 52) & 0x7ff);  // 1023 + the binade's exponent
  // Far from both ends of the range (and never a NaN or an infinity), the
  // grid's step 2^(field - 1023 - 63) and its inverse are normal doubles.
  if (field >= 1023 - 900 && field <= 1023 + 900) {
    const auto inverse = static_cast<std::uint64_t>(1023 + 63 - (field - 1023)) << 52;
    const double steps = d.error * __builtin_bit_cast(double, inverse);
    if (steps == std::trunc(steps)) return d.rounded;
  }
  return static_cast<double>(static_cast<Extended>(a) - b);
}

}  // namespace extended
