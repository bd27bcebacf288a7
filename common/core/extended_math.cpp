#include "common/core/extended_math.h"

#include <array>
#include <cstdint>
#include <limits>

namespace portable {

namespace {

constexpr Extended NaN = std::numeric_limits<Extended>::quiet_NaN();
constexpr Extended Inf = std::numeric_limits<Extended>::infinity();

// ln2 in two parts; the first has 49 significant bits, so e * Ln2Hi is exact
// for every binary exponent e of the format.
constexpr Extended Ln2Hi = 0xb.17217f7d1cfp-4L;
constexpr Extended Ln2Lo = 0xf.35793c7673007e6p-53L;
constexpr Extended Sqrt2Over2 = 0xb.504f333f9de6484p-4L;

// pi / 2 in three parts (Cody and Waite): the first two have 44 significant
// bits, so k times them is exact for |k| < 2^20.
constexpr Extended PiOver2A = 0xc.90fdaa2216p-3L;
constexpr Extended PiOver2B = 0x8.c234c4c662p-47L;
constexpr Extended PiOver2C = 0x8.b80dc1cd129024ep-91L;
constexpr Extended TwoOverPi = 0xa.2f9836e4e44152ap-4L;

// Series coefficients, each one correctly rounded division of exact values,
// so the tables are the same wherever the format's operations are.
constexpr int LogTerms = 13;
// 2 / (2n + 1), n = 1..13: log(1 + f) = 2 atanh(s) with s = f / (2 + f).
const std::array<Extended, LogTerms> LogCoefficients = [] {
  std::array<Extended, LogTerms> c{};
  for (int n = 1; n <= LogTerms; ++n) c[n - 1] = Extended{2} / Extended(2 * n + 1);
  return c;
}();

constexpr int TrigTerms = 10;
// (-1)^n / (2n)! and (-1)^n / (2n + 1)!, n = 2..11 and 1..10. The
// factorials are exact: their odd parts fit 64 bits.
struct TrigCoefficients {
  std::array<Extended, TrigTerms> cos{};
  std::array<Extended, TrigTerms> sin{};
};
const TrigCoefficients Trig = [] {
  TrigCoefficients t;
  Extended factorial = 2;  // 2!
  for (int n = 1; n <= TrigTerms + 1; ++n) {
    const Extended odd = factorial * Extended(2 * n + 1);  // (2n + 1)!
    const Extended sign = n % 2 == 0 ? 1 : -1;
    if (n >= 2) t.cos[n - 2] = sign / factorial;
    if (n <= TrigTerms) t.sin[n - 1] = sign / odd;
    factorial = odd * Extended(2 * n + 2);
  }
  return t;
}();

// Horner's rule over a table, highest term last.
template <std::size_t N>
Extended Polynomial(const std::array<Extended, N>& c, Extended z) {
  Extended p = c[N - 1];
  for (std::size_t i = N - 1; i-- > 0;) p = p * z + c[i];
  return p;
}

// sin and cos of r = hi + lo, |r| <= pi/4 (a little more after the
// reduction's rounding), lo below an ulp of hi: the tail keeps the
// reduction's rounding out of results smaller than hi. For cos the last
// bits of 1 - hi^2/2 are carried separately as well.
Extended SinNear(Extended hi, Extended lo) {
  const Extended z = hi * hi;
  return hi + ((z * hi) * Polynomial(Trig.sin, z) + (lo - z / 2 * lo));
}
Extended CosNear(Extended hi, Extended lo) {
  const Extended z = hi * hi;
  const Extended halfZ = z / 2;
  const Extended w = 1 - halfZ;
  return w + (((1 - w) - halfZ) + ((z * z) * Polynomial(Trig.cos, z) - hi * lo));
}

}  // namespace

Extended Log(Extended x) {
  if (extended::IsNaN(x) || x < 0) return NaN;
  if (x == 0) return -Inf;
  if (extended::IsInf(x)) return Inf;
  // x = m 2^e with m in [sqrt(1/2), sqrt(2)), so f = m - 1 is small and
  // exact.
  int e = 0;
  Extended m = extended::Frexp(x, &e);  // [1/2, 1), exact
  if (m < Sqrt2Over2) {
    m = m * 2;
    --e;
  }
  const Extended f = m - 1;
  const Extended s = f / (2 + f);
  const Extended z = s * s;
  // log(1 + f) = f - f^2/2 + s (f^2/2 + R) with R = z (2/3 + 2z/5 + ...);
  // the terms are summed from the smallest, f last.
  const Extended halfSquare = f * f / 2;
  const Extended r = z * Polynomial(LogCoefficients, z);
  const Extended k = e;
  return k * Ln2Hi - ((halfSquare - (s * (halfSquare + r) + k * Ln2Lo)) - f);
}

Extended Cos(Extended x) {
  if (!extended::IsFinite(x)) return NaN;
  // x = k pi/2 + r, |r| <= pi/4; k below 2^20 keeps k * PiOver2A and
  // k * PiOver2B exact, and x - k * PiOver2A exact where it cancels.
  const Extended k = extended::NearbyInt(x * TwoOverPi);
  const Extended t = x - k * PiOver2A;
  const Extended b = k * PiOver2B;
  const Extended first = t - b;
  // The rounding error of t - b, exact while |t| >= |b| (k = 0 gives 0),
  // then the third part of pi/2; hi + lo is the reduced angle.
  const Extended tail = ((t - first) - b) - k * PiOver2C;
  const Extended hi = first + tail;
  const Extended lo = tail - (hi - first);
  const auto quadrant = static_cast<std::int64_t>(k) & 3;
  switch (quadrant) {
    case 0: return CosNear(hi, lo);
    case 1: return -SinNear(hi, lo);
    case 2: return -CosNear(hi, lo);
    default: return SinNear(hi, lo);
  }
}

}  // namespace portable
